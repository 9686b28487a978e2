/*
 * Forwards the instance counting to SharedInstance and keeps listeners in a singly linked list
 * through their next fields, newest at the head.
 */
#include "core/event_system.h"

#include "core/event_listener.h"

#include "core/shared_instance.h"

EventSystem* EventSystem::Acquire() { return SharedInstance<EventSystem>::Acquire(); }

void EventSystem::Release() { SharedInstance<EventSystem>::Release(); }

int EventSystem::AcquireCount() { return SharedInstance<EventSystem>::Count(); }

void EventSystem::Register(EventListener* listener)
{
    Unregister(listener);
    listener->next = head;
    head = listener;
}

void EventSystem::Unregister(EventListener* listener)
{
    // Walks the address of each link, so unlinking the head and unlinking an inner node are the
    // same assignment.
    for (EventListener** link = &head; *link; link = &(*link)->next) {
        if (*link == listener) {
            *link = listener->next;
            listener->next = nullptr;
            return;
        }
    }
}

void EventSystem::Broadcast(const Event& event, const void* /*sender*/)
{
    for (EventListener* listener = head; listener; listener = listener->next)
        listener->HandleEvent(event);
}
