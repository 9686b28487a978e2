#pragma once
// GameApplication: the listener that turns events into the program's quit
// request and into the visibility of the race clock line.
//   EVENT_RACE_START  shows the race clock line
//   EVENT_RACE_END    hides it
//   EVENT_QUIT        requests the quit (the main loop ends after the frame)
//   EVENT_ERROR       broadcasts one EVENT_QUIT
// One instance, through Acquire/Release like the other process-wide managers.
#include "core/event_listener.h"

template <typename T>
class SharedInstance;

class GameApplication : public EventListener {
public:
    // The single instance, created (and registered with the event system) on
    // first use; null only if it could not be allocated. Pair with Release.
    static GameApplication* Acquire();
    static void Release();

    void HandleEvent(const Event& event) override;

    bool QuitRequested() const { return m_QuitRequested; }
    // false at start: the clock line shows between race start and race end.
    bool RaceClockShown() const { return !m_RaceClockHidden; }

private:
    friend class SharedInstance<GameApplication>;
    GameApplication() = default;
    ~GameApplication() override = default;

    bool m_QuitRequested = false;
    bool m_RaceClockHidden = true;
};
