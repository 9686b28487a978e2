/*
 * Forwards Acquire and Release to the single shared instance and turns events into flags that the
 * program reads.
 */
#include "screens/game_application.h"

#include "core/shared_instance.h"
#include "screens/menu_context.h"

GameApplication* GameApplication::Acquire() { return SharedInstance<GameApplication>::Acquire(); }

void GameApplication::Release() { SharedInstance<GameApplication>::Release(); }

void GameApplication::HandleEvent(const Event& event)
{
    switch (event.type) {
    case EVENT_RACE_START:
        m_RaceClockHidden = false;
        break;
    case EVENT_RACE_END:
        m_RaceClockHidden = true;
        break;
    case EVENT_QUIT:
        m_QuitRequested = true;
        break;
    case EVENT_ERROR:
        // An error becomes a quit by broadcasting, so every listener sees EVENT_QUIT, including
        // this one, which then sets the quit flag.
        BroadcastEvent(Event(EVENT_QUIT));
        break;
    default:
        break;
    }
}
