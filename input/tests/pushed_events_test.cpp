// The real input manager in a real (offscreen) window, driven by SDL events
// pushed into SDL's queue (keys, mouse, and pads as a real pad sends them)
// and taken by the platform's event pump.
#include "input/input_manager.h"

#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "pushed_pad_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Before each test, a small window is opened and the shared manager is initialised on its handle.
// An ASSERT in SetUp stops the test when either step fails, and TearDown undoes the two steps in
// reverse order.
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
        // Pushed events wait in SDL's queue until PumpEvents hands them to the manager, so the
        // pump must run before InputUpdate for them to count in this frame. The result is the
        // pump's own, which is false once the window is asked to close.
        const bool running = PumpEvents();
        m_Input->InputUpdate();
        return running;
    }

    // The event is zeroed and only its type and scancode are set, because the manager takes its
    // key code from the scancode.
    static void PushKey(Uint32 type, SDL_Scancode scancode)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }

    // Buttons use SDL's numbering, and the manager reads SDL_BUTTON_LEFT back as button 0.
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
    // Escape's code is 1, so the first released key reads 1 + 1 = 2.
    EXPECT_EQ(m_Input->FirstReleasedKey(), 2);
}

TEST_F(PushedEventsTest, NumericPadEnterAndEnterAreDifferentKeys)
{
    // The numeric pad Enter maps to code 156 and Return to 28, so pressing one leaves the other
    // up.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER);
    Frame();
    EXPECT_TRUE(m_Input->KeyDown(Key::NumpadEnter));
    EXPECT_FALSE(m_Input->KeyDown(Key::Return));
}

TEST_F(PushedEventsTest, MouseMotionAndClicksReachTheManager)
{
    // A relative motion of (12, -5) shows up unchanged as the frame's motion.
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
    // An empty frame comes first, so the presses and releases below fall between two updates.
    ASSERT_TRUE(Frame());
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
    PushKey(SDL_KEYUP, SDL_SCANCODE_S);
    PushKey(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // Both keys and the button went down and up within this frame, so each one is released and
    // none stays down.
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
    // A close request for the window makes PumpEvents report that the loop should stop.
    SDL_PushEvent(&close);
    EXPECT_FALSE(Frame());
}

TEST_F(PushedEventsTest, NoGameControllerIsNoFailure)
{
    // The test machines have no controller: InputInit succeeded without one.
    EXPECT_FALSE(m_Input->JoystickPresent());
}

// Pads whose buttons stand for keys, as in the game.
class PushedPadEventsTest : public PushedEventsTest {
protected:
    // Here pad buttons are made to stand for keys, and one frame is run so each pad test starts
    // after an update.
    void SetUp() override
    {
        PushedEventsTest::SetUp();
        m_Input->SetPadButtonsAsKeys(true);
        ASSERT_TRUE(Frame());
    }
};

TEST_F(PushedPadEventsTest, AQuickTapOfAIsEnterReleasedOnceAndAHeldDpadIsTheArrowKey)
{
    // A stands for Return and DpadLeft for Left. A is tapped within the frame, while DpadLeft is
    // held.
    PushPadButton(PadButton::A, true);
    PushPadButton(PadButton::A, false);
    PushPadButton(PadButton::DpadLeft, true);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyReleased(Key::Return));
    // Return is the only key released, so the value is its code plus one: 28 + 1 = 29.
    EXPECT_EQ(m_Input->FirstReleasedKey(), 1 + Key::Return);
    EXPECT_TRUE(m_Input->KeyDown(Key::Left));

    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyReleased(Key::Return)) << "one tap, one release";
    EXPECT_TRUE(m_Input->KeyDown(Key::Left)) << "held over frames";
    // Alongside the key it stands for, the raw pad button state also shows DpadLeft held.
    EXPECT_TRUE(m_Input->JoystickState().buttons[static_cast<int>(PadButton::DpadLeft)] & 0x80);

    PushPadButton(PadButton::DpadLeft, false);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyDown(Key::Left));
    EXPECT_TRUE(m_Input->KeyReleased(Key::Left));
}

TEST_F(PushedPadEventsTest, ButtonsStandForKeysOnlyWhenAskedAndAKeyboardKeyHeldKeepsItsKeyDown)
{
    // While pad buttons do not stand for keys, B changes only the raw pad state and never Escape.
    m_Input->SetPadButtonsAsKeys(false);
    PushPadButton(PadButton::B, true);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyDown(Key::Escape));
    EXPECT_TRUE(m_Input->JoystickState().buttons[static_cast<int>(PadButton::B)] & 0x80);
    PushPadButton(PadButton::B, false);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyReleased(Key::Escape)) << "the editor reads no pad";

    // Enter held on the keyboard while A is tapped: Enter stays down, nothing is released.
    m_Input->SetPadButtonsAsKeys(true);
    // Return is pressed through HandleEvent, with its unset fields zero, while A, which also
    // stands for Return, is tapped. Two frames later Return must still be down.
    m_Input->HandleEvent({PlatformEventType::KeyDown, ScancodeFromKeyCode(Key::Return)});
    PushPadButton(PadButton::A, true);
    PushPadButton(PadButton::A, false);
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyDown(Key::Return));
    EXPECT_FALSE(m_Input->KeyReleased(Key::Return));
}

TEST_F(PushedPadEventsTest, AxesKeepTheirLastPositionAndARestingStickReadsZero)
{
    // JoystickState keeps the raw 5000, yet PadAxisPosition reads 0, because that offset lies
    // inside the stick dead zone. A full trigger reads 1.
    PushPadAxis(PadAxis::LeftX, 5000); // a worn stick at rest
    PushPadAxis(PadAxis::TriggerRight, 32767);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::LeftX)], 5000);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::LeftX), 0.0);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::TriggerRight), 1.0);

    // -32768 is one past full and reads -1.
    PushPadAxis(PadAxis::LeftX, -32768);
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(Frame()); // no new event: the stick stays where it was
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::LeftX), -1.0);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::TriggerRight), 1.0);
    EXPECT_FALSE(m_Input->KeyDown(Key::Left)) << "the stick is no arrow key";
}

TEST_F(PushedPadEventsTest, AnUnpluggedPadLetsGoOfItsButtonsAndAxesAndTheOtherPadStays)
{
    // Pad 3 and pad 4 both move LeftX, and pad 3's Y button stands for C.
    PushPadAxis(PadAxis::TriggerRight, 32767, 3);
    PushPadButton(PadButton::Y, true, 3);
    PushPadAxis(PadAxis::TriggerLeft, 20000, 4);
    PushPadAxis(PadAxis::LeftX, -12000, 4);
    PushPadAxis(PadAxis::LeftX, 30000, 3); // the pad pushed furthest counts
    ASSERT_TRUE(Frame());
    // 30000 against -12000: pad 3's value is larger in size, so it is the raw value kept.
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::LeftX)], 30000);
    EXPECT_TRUE(m_Input->KeyDown(Key::C));

    // Unplugging pad 3 drops its trigger to 0 and lets go of C. LeftX falls back to pad 4's
    // -12000, and pad 4's left trigger keeps 20000.
    PushPadRemoved(3);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::TriggerRight), 0.0);
    EXPECT_FALSE(m_Input->KeyDown(Key::C));
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::LeftX)], -12000);
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::TriggerLeft)], 20000);
}

TEST_F(PushedPadEventsTest, PlugEventsOfPadsThatCannotBeOpenedChangeNothing)
{
    // The test machines have no pad: device 7 does not exist, pad 9 was never open.
    ::testing::internal::CaptureStderr();
    // Stderr is captured so the message about device 7 can be checked. The other two events are
    // not checked for output.
    PushPadAdded(7);
    PushPadRemoved(9);
    PushPadAdded(-1);
    EXPECT_TRUE(Frame());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Game controller 7 cannot be opened"), std::string::npos) << said;
    EXPECT_FALSE(m_Input->JoystickPresent());
    // Even with no controller open, a pushed pad button still becomes Return.
    PushPadButton(PadButton::A, true);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyDown(Key::Return)) << "pads still reach the game";
}

} // namespace
