/*
 * Broadcasts an event through the shared event system, skipping it when unavailable.
 */
#include "core/event_system.h"
#include "screens/menu_context.h"

void BroadcastEvent(const Event& event)
{
    EventSystem* events = EventSystem::Acquire();
    if (!events)
        return;
    events->Broadcast(event);
    EventSystem::Release();
}
