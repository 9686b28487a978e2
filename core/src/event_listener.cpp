/*
 * Ties each listener's lifetime to one event-system acquisition and registration, undone together
 * in the destructor.
 */
#include "core/event_listener.h"

#include "core/event_system.h"

EventListener::EventListener()
    : m_pEvents(EventSystem::Acquire())
{
    if (m_pEvents)
        m_pEvents->Register(this);
}

EventListener::~EventListener()
{
    if (m_pEvents) {
        m_pEvents->Unregister(this);
        EventSystem::Release();
    }
}
