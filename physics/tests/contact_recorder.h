/*
 * Collects contact begin and end events as plain records that tests compare with values built by
 * Begin and End. Take hands over the records gathered since the previous Take and clears them.
 */
#pragma once
// Test helper: a listener that keeps every contact event it receives.
#include "core/event_listener.h"
#include "physics/contact_events.h"

#include <utility>
#include <vector>

// Equality compares the type, both ids and the point.
struct RecordedContact {
    int type;
    int objectA;
    int objectB;
    ns_Geometry::Point3D point; // contact point of a begin event

    bool operator==(const RecordedContact& other) const
    {
        return type == other.type && objectA == other.objectA && objectB == other.objectB && point == other.point;
    }
};

inline RecordedContact Begin(int a, int b) { return {EVENT_CONTACT_BEGIN, a, b, {}}; }
inline RecordedContact End(int a, int b) { return {EVENT_CONTACT_END, a, b, {}}; }

class ContactRecorder : public EventListener {
public:
    // The event type decides which event class to cast to; events of any other type are ignored.
    void HandleEvent(const Event& event) override
    {
        if (event.type == EVENT_CONTACT_BEGIN) {
            const auto& begin = static_cast<const ContactBeginEvent&>(event);
            contacts.push_back({event.type, begin.objectA, begin.objectB, begin.contactPoint});
        } else if (event.type == EVENT_CONTACT_END) {
            const auto& end = static_cast<const ContactEndEvent&>(event);
            contacts.push_back({event.type, end.objectA, end.objectB, {}});
        }
    }
    // The contacts received since the last call.
    std::vector<RecordedContact> Take() { return std::exchange(contacts, {}); }

    std::vector<RecordedContact> contacts;
};
