#pragma once
// EventListener: base of every object that receives broadcast events.
#include "core/event.h"

class EventSystem;

class EventListener {
public:
    // Acquires the event system and registers at the head of its list, so
    // the newest listener receives first.
    EventListener();
    // Unregisters and releases the event system.
    virtual ~EventListener();

    // The registry links listeners by address: a listener is never copied.
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    // Called synchronously from Broadcast for every event; ignore unknown
    // types. Must not construct or destroy listeners (the registry is being
    // walked), but may broadcast further events.
    virtual void HandleEvent(const Event& event) = 0;

    EventListener* next = nullptr; // registry link, owned by the EventSystem

private:
    EventSystem* m_pEvents; // our acquisition; null if the system could not be created
};
