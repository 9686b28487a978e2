#pragma once
// DelayedEvents: events to broadcast once some race time has passed (a boost
// running out, a destroyed racer coming back). The race manager counts them
// down with the race's own unpaused frame time.
//
// Events name objects by their object database id, which is only meaningful
// within one race: the race clears the queue when it ends, so an event left
// over from one race never acts on whatever holds that id in the next.
#include "core/event.h"

#include <memory>
#include <vector>

class EventSystem;

class DelayedEvents {
public:
    // Queues event for broadcast once delayMs of race time have passed
    // (counted by Update). Takes ownership; null is ignored.
    void PostDelayed(std::unique_ptr<Event> event, double delayMs);
    // Counts every pending event down by elapsedMs, once each; those whose
    // delay is now below 0 are broadcast through events, oldest first, and
    // deleted. Events posted by a handler during this call wait for the next.
    // events may be null (nothing is broadcast, the due events are dropped).
    void Update(double elapsedMs, EventSystem* events);
    // Deletes every pending event without broadcasting it.
    void Clear() { m_Pending.clear(); }

    int Count() const { return static_cast<int>(m_Pending.size()); }

private:
    struct Pending {
        double delayMs;
        std::unique_ptr<Event> event;
    };
    std::vector<Pending> m_Pending; // in posting order
};
