#pragma once
// CollisionManager: the collision pass at the end of every physics step.
// It tests every pair of bodies, sends colliding racers back to where they
// were at the start of the step with each other's velocities, and reports
// contacts per body: EVENT_CONTACT_BEGIN when a dynamic body starts touching
// anything, EVENT_CONTACT_END in the first step in which it touches nothing.
//
// It is an event listener only so that it lives in the event registry with
// the other managers; it ignores every event.
#include "core/event_listener.h"
#include "geometry/geometry.h"
#include "physics/rigid_body.h"

#include <list>
#include <vector>

// What a collision test left in one body's motion record.
struct ContactResult {
    double timeOfImpact = 0.0; // fraction of the step
    ns_Geometry::Point3D contactPoint;
    ns_Geometry::Vector3D contactNormal;
    ns_Geometry::Point3D resolvedPosition;
    ns_Geometry::Quaternion resolvedOrientation;
};

// Two bodies whose volumes collide in this step; A comes before B in the body list.
struct ContactPair {
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    int idA = 0;
    int idB = 0;
    ContactResult resultA;
    ContactResult resultB;
};

// What one body takes from the other body of its contact.
struct ContactResponse {
    RigidBody* body = nullptr; // the body this response is for
    ContactResult result;      // from the pair that created the response
    ns_Geometry::Vector3D otherLinearVelocity;
    ns_Geometry::Vector3D otherAngularVelocity;
    int otherId = 0;
    bool otherDynamic = false;
};

class CollisionManager : public EventListener {
public:
    void HandleEvent(const Event&) override {}

    // The whole pass over the bodies in list order: pair search, sort by time
    // of impact, velocity exchange, response, contact events. The events are
    // broadcast last, after every list is up to date.
    void Run(std::list<RigidBody>& bodies);
    // Drops the carried-over contact of a body about to be destroyed, so no
    // later step reads it. No event is sent for it.
    void Forget(const RigidBody* body);

    // Contacts carried over from earlier steps (one per touching dynamic body).
    const std::vector<ContactResponse>& CarriedContacts() const { return m_Carried; }

private:
    void FindPairs(std::list<RigidBody>& bodies);
    void ExchangeVelocities();
    void ApplyResponses();
    void SendContactEvents();
    // Index of the response for the body with this id, or -1.
    int FindResponse(int id) const;
    void InsertResponseAtFront(RigidBody* body, const ContactResult& result);

    std::vector<ContactPair> m_Pairs;         // this step's colliding pairs
    std::vector<ContactResponse> m_Responses; // this step's responses, at most one per body id
    std::vector<ContactResponse> m_Carried;   // contacts still going on from earlier steps
};
