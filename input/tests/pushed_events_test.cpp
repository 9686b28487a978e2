// The real input manager in a real (offscreen) window, driven by SDL events
// pushed into SDL's queue and taken by the platform's event pump.
#include "input/input_manager.h"

#include "input/key_codes.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class PushedEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        m_Input = InputManager::Acquire();
        ASSERT_TRUE(m_Input->InputInit(GlWindowHandle(), nullptr));
    }
    void TearDown() override
    {
        InputManager::Release();
        GlWindowClose();
    }

    // One turn of the programs' loop: take the events, then update the input.
    bool Frame()
    {
        const bool running = PumpEvents();
        m_Input->InputUpdate();
        return running;
    }

    static void PushKey(Uint32 type, SDL_Scancode scancode)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }

    static void PushButton(Uint32 type, Uint8 button)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        SDL_PushEvent(&event);
    }

    InputManager* m_Input = nullptr;
};

TEST_F(PushedEventsTest, EscapeReleasedIsSeenAsTheFirstReleasedKey)
{
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyDown(Key::Escape));

    PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyReleased(Key::Escape));
    EXPECT_EQ(m_Input->FirstReleasedKey(), 2);
}

TEST_F(PushedEventsTest, NumericPadEnterAndEnterAreDifferentKeys)
{
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER);
    Frame();
    EXPECT_TRUE(m_Input->KeyDown(Key::NumpadEnter));
    EXPECT_FALSE(m_Input->KeyDown(Key::Return));
}

TEST_F(PushedEventsTest, MouseMotionAndClicksReachTheManager)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 12;
    motion.motion.yrel = -5;
    SDL_PushEvent(&motion);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Frame();
    int x = 0, y = 0;
    m_Input->MouseMotion(&x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -5);
    EXPECT_TRUE(m_Input->MouseButtonDown(0));

    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    Frame();
    EXPECT_TRUE(m_Input->MouseButtonReleased(0));
}

// Press and release pushed in the same frame, as a quick tap or a touchpad
// tap-to-click delivers them: the release is seen in the next frame.
TEST_F(PushedEventsTest, ATapWithinOneFrameIsReleasedInTheNext)
{
    ASSERT_TRUE(Frame());
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
    PushKey(SDL_KEYUP, SDL_SCANCODE_S);
    PushKey(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyReleased(Key::S));
    EXPECT_TRUE(m_Input->KeyReleased(Key::LeftControl));
    EXPECT_TRUE(m_Input->MouseButtonReleased(0));
    EXPECT_FALSE(m_Input->MouseButtonDown(0));

    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyReleased(Key::S)) << "one tap, one release";
    EXPECT_FALSE(m_Input->MouseButtonReleased(0));
}

TEST_F(PushedEventsTest, ClosingTheWindowEndsTheLoop)
{
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    EXPECT_FALSE(Frame());
}

TEST_F(PushedEventsTest, NoGameControllerIsNoFailure)
{
    // The test machines have no controller: InputInit succeeded without one.
    EXPECT_FALSE(m_Input->JoystickPresent());
}

} // namespace
