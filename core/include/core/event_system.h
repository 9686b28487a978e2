#pragma once
// EventSystem: the process-wide registry of live listeners. Broadcasting an
// event hands it at once to every listener, last registered first.
//
// One instance, reached through Acquire/Release: the first Acquire creates it,
// each Acquire counts, and the Release that brings the count to zero deletes
// it. Every EventListener holds one acquisition for its lifetime.
#include "core/event.h"

class EventListener;
template <typename T>
class SharedInstance;

class EventSystem {
public:
    // The single instance, created on first use; null only if it could not
    // be allocated. Pair every Acquire with one Release.
    static EventSystem* Acquire();
    // Drops one acquisition; deletes the instance at zero. Extra Releases do nothing.
    static void Release();
    // Number of outstanding acquisitions (0 when no instance exists).
    static int AcquireCount();

    // Puts the listener at the head of the list; a listener already
    // registered is moved there rather than linked twice.
    void Register(EventListener* listener);
    // Unlinks the listener and clears its link; does nothing if it is not registered.
    void Unregister(EventListener* listener);
    // Delivers the event to every listener, newest first, before returning.
    // The sender is accepted for the callers' documentation and not used.
    void Broadcast(const Event& event, const void* sender = nullptr);

    EventListener* head = nullptr; // most recently registered listener

private:
    friend class SharedInstance<EventSystem>;
    EventSystem() = default;
    ~EventSystem() = default;
};
