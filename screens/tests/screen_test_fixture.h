#pragma once
// A screen under test: recording graphics and sound, the real input manager
// fed key events as the window system delivers them, a settable frame time.
#include "core/timer.h"
#include "game/game_services.h"
#include "input/input_manager.h"
#include "input/key_mapping.h"
#include "recording_game_graphics.h"
#include "recording_game_sound.h"
#include "screens/menu_context.h"

#include <gtest/gtest.h>

#include <functional>

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() : m_pInput(InputManager::Acquire()), context{services, *m_pInput, race, 1, {}, {}, Timer::SteadyClockNs}
    {
        context.clock = [] { return s_NowNs; };
        s_NowNs = 0;
        FrameTimer.elapsedMs = kFrameMs;
    }
    ~ScreenTest() override { InputManager::Release(); }

    static constexpr double kFrameMs = 16;

    // One frame: the input manager takes the keys, the clock moves on by the
    // frame time, then `step` runs (the screen's Update).
    void Frame(const std::function<void()>& step)
    {
        m_pInput->InputUpdate();
        s_NowNs += static_cast<int64_t>(FrameTimer.elapsedMs * 1e6);
        graphics.ClearTexts();
        step();
    }
    // Holds a key for `frames` frames, then lets go and runs one more frame
    // (the frame in which the key counts as released).
    void Tap(int key, const std::function<void()>& step, int frames = 3)
    {
        SendKey(key, true);
        for (int i = 0; i < frames; ++i)
            Frame(step);
        SendKey(key, false);
        Frame(step);
    }
    void SendKey(int key, bool down)
    {
        PlatformEvent event;
        event.type = down ? PlatformEventType::KeyDown : PlatformEventType::KeyUp;
        event.scancode = ScancodeFromKeyCode(key);
        ASSERT_NE(event.scancode, 0) << "no scancode for key " << key;
        m_pInput->HandleEvent(event);
    }

    RecordingGameGraphics graphics{1024, 768};
    RecordingGameSound sound;
    SeededRandom random;
    GameServices services{graphics, sound, random};
    RaceValues race;
    int& selectedRacer = race.selectedRacer;
    int& lapCount = race.lapCount;

private:
    InputManager* m_pInput;

protected:
    MenuContext context;
    static inline int64_t s_NowNs = 0;
};
