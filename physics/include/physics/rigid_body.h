#pragma once
// RigidBody: a racer's or pickup's physical state. Bodies are bound to the
// track through their TrackFollower; queued Forces drive them. The physics
// manager owns every body (see physics_manager.h).
#include "geometry/geometry.h"
#include "physics/force.h"
#include "physics/owned_bound_vol.h"
#include "physics/track_follower.h"

#include <cstdint>
#include <vector>

// The id of a body the object database has not registered (reads as -1 in events).
inline constexpr uint32_t kUnregisteredBodyId = UINT32_MAX;

// Copying a body copies every field, the queued forces included; the copy
// gets its own bounding volume of the same kind, centre and shape.
struct RigidBody {
    // Queues a command for the next step (the step empties the queue).
    void AddForce(int type, const ns_Geometry::Vector3D& vector, const ns_Geometry::Point3D& point, double magnitude);
    // Moves the body and its bounding volume's centre to p.
    void SetPosition(const ns_Geometry::Point3D& p);
    // Puts the body on `track` (copied into the follower) at length fraction t,
    // turned by `angle` radians, `hoverOffset` from the centre curve, with the
    // speed limit kDragSpeedFactor / drag (unlimited for a drag of 0). Runs
    // one Advance with whatever velocities and forces the body has, then
    // makes the previous pose equal the current one.
    void PlaceOnTrack(double angle, double t, double hoverOffset, const Spline& track, double drag);

    std::vector<Force> forces; // commands queued since the last step
    bool dynamic = false;      // moved by the step, collides actively (racers)
    bool disabled = false;     // skipped by the step and by collisions (a destroyed racer)
    uint32_t id = kUnregisteredBodyId; // object database id
    double mass = 0.0;
    double radius = 0.0; // bounding-sphere radius
    ns_Geometry::Point3D previousPosition;
    ns_Geometry::Point3D position;
    ns_Geometry::Vector3D previousLinearVelocity;
    ns_Geometry::Vector3D linearVelocity; // track direction * forward speed, per second
    ns_Geometry::Matrix3D inertia;
    ns_Geometry::Matrix3D secondInertia;
    ns_Geometry::Vector3D previousAngularVelocity;
    ns_Geometry::Vector3D angularVelocity; // track direction * angular speed, radians per second
    OwnedBoundVol boundVol; // none: the body never collides
    ns_Geometry::Quaternion previousOrientation;
    ns_Geometry::Quaternion orientation;
    // Accelerations per second squared; the motion model reads thrust, brake and strafe.
    double thrustAcceleration = 0.0;   // "RearAcceleration"
    double sidewaysAcceleration = 0.0; // "SideAcceleration", stored only
    double brakeAcceleration = 0.0;    // "BrakeAcceleration"
    double strafeAcceleration = 0.0;   // "StrafeAcceleration"
    double spare = 0.0;
    double turnRate = 0.0;        // "DeltaTurnAngle", stored only
    double turnLimit = 0.0;       // "MaxTurnAngle", stored only
    double dragCoefficient = 0.0; // "DragCoefficient"
    int materialCode = 0;
    TrackFollower follower;
};
