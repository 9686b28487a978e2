#pragma once
// DelayedEventPoster: where game logic hands events that are to be broadcast
// later (a boost's end, a respawn). The race keeps the queue and counts the
// delays down with race time; tests keep their own queue.
#include "core/event.h"

#include <memory>

class DelayedEventPoster {
public:
    virtual ~DelayedEventPoster() = default;
    // Takes ownership of `event`, to be broadcast once `delayMs` milliseconds
    // of race time have passed, and deleted after delivery.
    virtual void PostDelayed(std::unique_ptr<Event> event, double delayMs) = 0;
};
