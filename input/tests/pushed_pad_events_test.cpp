// The real input manager in a real (offscreen) window, driven by pad events
// pushed into SDL's queue as a pad sends them and taken by the event pump.
#include "input/input_manager.h"

#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "pushed_pad_events.h"

#include <gtest/gtest.h>

namespace {

// Before each test: opens a window, initialises the shared manager on it, makes pad buttons stand
// for keys and runs one frame. Each test therefore starts after an update, with pads acting as
// keys.
class PushedPadEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        m_Input = InputManager::Acquire();
        ASSERT_TRUE(m_Input->InputInit(GlWindowHandle(), nullptr));
        m_Input->SetPadButtonsAsKeys(true);
        ASSERT_TRUE(Frame());
    }
    void TearDown() override
    {
        InputManager::Release();
        GlWindowClose();
    }

    // One turn of the programs' loop: take the events, then update the input.
    bool Frame()
    {
        // The pump moves SDL's queued events, pushed pad events included, into the manager, and
        // only then does InputUpdate count them. False means the window was asked to close.
        const bool running = PumpEvents();
        m_Input->InputUpdate();
        return running;
    }

    InputManager* m_Input = nullptr;
};

TEST_F(PushedPadEventsTest, AQuickTapOfAIsEnterReleasedOnceAndAHeldDpadIsTheArrowKey)
{
    // A, which stands for Return, is tapped within one frame, and DpadLeft, which stands for Left,
    // is pressed.
    PushPadButton(PadButton::A, true);
    PushPadButton(PadButton::A, false);
    PushPadButton(PadButton::DpadLeft, true);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyReleased(Key::Return));
    // Return, code 28, is the only released key: 28 + 1 = 29.
    EXPECT_EQ(m_Input->FirstReleasedKey(), 1 + Key::Return);
    EXPECT_TRUE(m_Input->KeyDown(Key::Left));

    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyReleased(Key::Return)) << "one tap, one release";
    EXPECT_TRUE(m_Input->KeyDown(Key::Left)) << "held over frames";
    // Besides the Left key it stands for, the raw pad button state shows DpadLeft held.
    EXPECT_TRUE(m_Input->JoystickState().buttons[static_cast<int>(PadButton::DpadLeft)] & 0x80);

    PushPadButton(PadButton::DpadLeft, false);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyDown(Key::Left));
    EXPECT_TRUE(m_Input->KeyReleased(Key::Left));
}

TEST_F(PushedPadEventsTest, ButtonsStandForKeysOnlyWhenAskedAndAKeyboardKeyHeldKeepsItsKeyDown)
{
    m_Input->SetPadButtonsAsKeys(false);
    // Pad buttons do not stand for keys now, so B shows in the raw state only and Escape is
    // neither down nor released.
    PushPadButton(PadButton::B, true);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyDown(Key::Escape));
    EXPECT_TRUE(m_Input->JoystickState().buttons[static_cast<int>(PadButton::B)] & 0x80);
    PushPadButton(PadButton::B, false);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(m_Input->KeyReleased(Key::Escape)) << "the editor reads no pad";

    // Enter held on the keyboard while A is tapped: Enter stays down, nothing is released.
    m_Input->SetPadButtonsAsKeys(true);
    // Return is held through a direct keyboard event, with its unset fields zero, while A, which
    // also stands for Return, is tapped. Two frames later Return must still be down.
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
    // The raw 5000 is kept, but it falls inside the stick dead zone, so the position reads 0. A
    // full trigger reads 1.
    PushPadAxis(PadAxis::LeftX, 5000); // a worn stick at rest
    PushPadAxis(PadAxis::TriggerRight, 32767);
    ASSERT_TRUE(Frame());
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::LeftX)], 5000);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::LeftX), 0.0);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::TriggerRight), 1.0);

    // -32768 is one past full and still reads -1.
    PushPadAxis(PadAxis::LeftX, -32768);
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(Frame()); // no new event: the stick stays where it was
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::LeftX), -1.0);
    EXPECT_EQ(m_Input->PadAxisPosition(PadAxis::TriggerRight), 1.0);
    EXPECT_FALSE(m_Input->KeyDown(Key::Left)) << "the stick is no arrow key";
}

TEST_F(PushedPadEventsTest, AnUnpluggedPadLetsGoOfItsButtonsAndAxesAndTheOtherPadStays)
{
    PushPadAxis(PadAxis::TriggerRight, 32767, 3);
    PushPadButton(PadButton::Y, true, 3);
    PushPadAxis(PadAxis::TriggerLeft, 20000, 4);
    PushPadAxis(PadAxis::LeftX, -12000, 4);
    PushPadAxis(PadAxis::LeftX, 30000, 3); // the pad pushed furthest counts
    ASSERT_TRUE(Frame());
    // Pad 3's 30000 and pad 4's -12000 both push LeftX. 30000 is larger in size, so it is the raw
    // value kept.
    EXPECT_EQ(m_Input->JoystickState().axes[static_cast<int>(PadAxis::LeftX)], 30000);
    EXPECT_TRUE(m_Input->KeyDown(Key::C));

    // Only pad 3's state goes: its trigger reads 0 and C, from its Y button, is let go. Pad 4's
    // LeftX of -12000 and left trigger of 20000 remain.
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
    // Only the message for device 7 is looked for in the captured stderr, and JoystickPresent must
    // stay false afterwards.
    PushPadAdded(7);
    PushPadRemoved(9);
    PushPadAdded(-1);
    EXPECT_TRUE(Frame());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Game controller 7 cannot be opened"), std::string::npos) << said;
    EXPECT_FALSE(m_Input->JoystickPresent());
    // Pad button events still become keys even when no controller could be opened.
    PushPadButton(PadButton::A, true);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(m_Input->KeyDown(Key::Return)) << "pads still reach the game";
}

} // namespace
