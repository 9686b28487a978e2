#pragma once
// Event: the small typed message game parts broadcast to each other through
// the EventSystem. A receiver looks at `type` and casts to the matching kind.
//
// Events broadcast at once live on the sender's stack; events delivered later
// (the race manager's delayed queue) are heap objects deleted through the
// virtual destructor after delivery.
#include <string>
#include <utility>

// Event type numbers. 3 is unused; the numbers are part of the game's events
// and must not be renumbered.
enum : int {
    EVENT_RACE_START = 0,    // no payload
    EVENT_RACE_END = 1,      // no payload
    EVENT_QUIT = 2,          // no payload
    EVENT_ERROR = 4,         // ErrorEvent
    EVENT_CONTACT_BEGIN = 5, // ContactBeginEvent (physics/contact_events.h)
    EVENT_CONTACT_END = 6,   // ContactEndEvent (physics/contact_events.h)
    EVENT_BOOST_END = 7,     // BoostEndEvent
    EVENT_EXPLOSION = 8,     // position and object index; declared by the race code
    EVENT_RESPAWN = 9,       // RespawnEvent
};

class Event {
public:
    explicit Event(int eventType) : type(eventType) {}
    virtual ~Event() = default;

    int type;
};

// EVENT_ERROR: a failure somebody must act on; the game quits on it.
class ErrorEvent : public Event {
public:
    explicit ErrorEvent(std::string text) : Event(EVENT_ERROR), message(std::move(text)) {}

    std::string message;
};

// EVENT_BOOST_END: a speed boost of the object has run out.
class BoostEndEvent : public Event {
public:
    explicit BoostEndEvent(int objectIndex) : Event(EVENT_BOOST_END), object(objectIndex) {}

    int object; // object database id
};

// EVENT_RESPAWN: put a destroyed racer back on the track.
class RespawnEvent : public Event {
public:
    RespawnEvent(int objectIndex, double trackFraction, double turnAngle, double hover)
        : Event(EVENT_RESPAWN), object(objectIndex), t(trackFraction), angle(turnAngle), hoverOffset(hover)
    {
    }

    int object;         // object database id
    double t;           // fraction of the track length, 0..1
    double angle;       // turn about the track direction, radians
    double hoverOffset; // distance from the track's centre curve
};
