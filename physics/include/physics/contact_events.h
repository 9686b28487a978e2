#pragma once
// The contact events the physics step broadcasts, one per body: objectA is
// the body that started or stopped touching, objectB the body it touches.
#include "core/event.h"
#include "geometry/geometry.h"

// EVENT_CONTACT_BEGIN: objectA touches something after touching nothing.
class ContactBeginEvent : public Event {
public:
    ContactBeginEvent(int a, int b, const ns_Geometry::Point3D& point)
        : Event(EVENT_CONTACT_BEGIN), objectA(a), objectB(b), contactPoint(point)
    {
    }

    int objectA; // object database id of the body the event is for
    int objectB; // id of the body it touches
    ns_Geometry::Point3D contactPoint; // the collision test's resolved position; (0, 0, 0) for spheres
};

// EVENT_CONTACT_END: objectA touches nothing any more.
class ContactEndEvent : public Event {
public:
    ContactEndEvent(int a, int b) : Event(EVENT_CONTACT_END), objectA(a), objectB(b) {}

    int objectA; // object database id of the body the event is for
    int objectB; // the body it touched when the contact began
};
