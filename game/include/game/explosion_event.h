#pragma once
// EVENT_EXPLOSION: a racer's health ran out on a damage sphere (pickup_effects.h).
// The race shows an explosion where it happened when it is the player's.
#include "core/event.h"
#include "geometry/geometry.h"

class ExplosionEvent : public Event {
public:
    ExplosionEvent(const ns_Geometry::Point3D& where, int objectIndex)
        : Event(EVENT_EXPLOSION), position(where), object(objectIndex)
    {
    }

    ns_Geometry::Point3D position; // the racer's body position at the hit
    int object;                    // object database id of the racer
};
