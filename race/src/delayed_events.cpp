#include "race/delayed_events.h"

#include "core/event_system.h"

void DelayedEvents::PostDelayed(std::unique_ptr<Event> event, double delayMs)
{
    if (event)
        m_Pending.push_back({delayMs, std::move(event)});
}

void DelayedEvents::Update(double elapsedMs, EventSystem* events)
{
    // Take the due events out first: a handler may post new ones, which must
    // neither be counted down now nor invalidate the walk.
    std::vector<std::unique_ptr<Event>> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        it->delayMs -= elapsedMs;
        if (it->delayMs < 0.0) {
            due.push_back(std::move(it->event));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    if (events)
        for (const auto& event : due)
            events->Broadcast(*event, this);
}
