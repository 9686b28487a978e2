#include "core/event_system.h"

#include "core/event_listener.h"

#include <new>

namespace {
EventSystem* g_Instance = nullptr;
int g_AcquireCount = 0;
}

EventSystem* EventSystem::Acquire()
{
    if (!g_Instance) {
        g_Instance = new (std::nothrow) EventSystem;
        if (!g_Instance)
            return nullptr;
    }
    ++g_AcquireCount;
    return g_Instance;
}

void EventSystem::Release()
{
    if (g_AcquireCount == 0)
        return;
    if (--g_AcquireCount == 0) {
        delete g_Instance;
        g_Instance = nullptr;
    }
}

int EventSystem::AcquireCount() { return g_AcquireCount; }

void EventSystem::Register(EventListener* listener)
{
    Unregister(listener);
    listener->next = head;
    head = listener;
}

void EventSystem::Unregister(EventListener* listener)
{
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
