/*
 * Tests PumpEvents and the GlWindow functions against a real offscreen window. SDL events are
 * pushed onto SDL's queue, one pump drains it, and the sink Collect records the translated
 * PlatformEvents in g_Received. The fixture opens the window, drains its start-up events, clears
 * the record and only then registers the sink. Teardown unregisters the sink before closing the
 * window.
 */
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "pushed_pad_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Shared by every test in the file, so SetUp clears it.
std::vector<PlatformEvent> g_Received;

void Collect(const PlatformEvent& event, void* context)
{
    // The context given to AddEventSink must come back unchanged.
    EXPECT_EQ(context, &g_Received);
    g_Received.push_back(event);
}

// A real offscreen window, so the pump reads SDL's real event queue.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        // Drained before the sink is registered, so only the events a test pushes get recorded.
        PumpEvents(); // drop the window's own start-up events
        g_Received.clear();
        AddEventSink(Collect, &g_Received);
    }
    void TearDown() override
    {
        // Unregistered here; each SetUp registers it again.
        RemoveEventSink(Collect, &g_Received);
        GlWindowClose();
    }

    // An ASSERT in a helper ends only this function, not the test, but a refused push still marks
    // the test as failed.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    // Only type, scancode and repeat are set; every other field stays zero from
    // value-initialisation.
    static SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat;
        return event;
    }

    static SDL_Event Button(Uint32 type, Uint8 button)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        return event;
    }
};

TEST_F(EventPumpTest, TranslatesKeysMouseAndFocusInArrivalOrder)
{
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1)); // key repeat: not a new press
    Push(Key(SDL_KEYUP, SDL_SCANCODE_F1));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 7;
    motion.motion.yrel = -3;
    Push(motion);
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT));
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Push(wheel);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);

    EXPECT_TRUE(PumpEvents());
    // Nine events were pushed, but the repeated key-down is dropped, leaving eight.
    ASSERT_EQ(g_Received.size(), 8u);
    EXPECT_EQ(g_Received[0].type, PlatformEventType::KeyDown);
    EXPECT_EQ(g_Received[0].scancode, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(g_Received[1].type, PlatformEventType::KeyUp);
    EXPECT_EQ(g_Received[1].scancode, SDL_SCANCODE_F1);
    EXPECT_EQ(g_Received[2].type, PlatformEventType::MouseMotion);
    EXPECT_EQ(g_Received[2].dx, 7);
    EXPECT_EQ(g_Received[2].dy, -3);
    // Buttons in the game's order: left 0, right 1, middle 2.
    EXPECT_EQ(g_Received[3].type, PlatformEventType::MouseButtonDown);
    // SDL numbers the buttons left 1, middle 2 and right 3, and the pump maps them to 0, 2 and 1.
    EXPECT_EQ(g_Received[3].button, 0);
    EXPECT_EQ(g_Received[4].type, PlatformEventType::MouseButtonUp);
    EXPECT_EQ(g_Received[4].button, 1);
    EXPECT_EQ(g_Received[5].button, 2);
    EXPECT_EQ(g_Received[6].type, PlatformEventType::MouseWheel);
    EXPECT_EQ(g_Received[6].dy, 2);
    EXPECT_EQ(g_Received[7].type, PlatformEventType::FocusLost);
}

TEST_F(EventPumpTest, TranslatesPadButtonsAxesAndPlugsWithThePadTheyCameFrom)
{
    ASSERT_TRUE(PushPadButton(PadButton::DpadLeft, true, 3));
    ASSERT_TRUE(PushPadButton(PadButton::A, false, 4));
    ASSERT_TRUE(PushPadAxis(PadAxis::TriggerRight, 32767, 3));
    ASSERT_TRUE(PushPadAxis(PadAxis::LeftX, -32768, 4));
    ASSERT_TRUE(PushPadAdded(2));
    ASSERT_TRUE(PushPadRemoved(3));
    SDL_Event unknownButton{};
    unknownButton.type = SDL_CONTROLLERBUTTONDOWN;
    unknownButton.cbutton.button = SDL_CONTROLLER_BUTTON_MAX; // beyond the buttons the game knows
    Push(unknownButton);

    EXPECT_TRUE(PumpEvents());
    // Seven events were pushed; the button beyond the known ones is dropped, leaving six.
    ASSERT_EQ(g_Received.size(), 6u);
    EXPECT_EQ(g_Received[0].type, PlatformEventType::PadButtonDown);
    EXPECT_EQ(g_Received[0].button, static_cast<int>(PadButton::DpadLeft));
    // The pad comes from the event's which field, so pads 3 and 4 stay apart.
    EXPECT_EQ(g_Received[0].pad, 3);
    EXPECT_EQ(g_Received[1].type, PlatformEventType::PadButtonUp);
    EXPECT_EQ(g_Received[1].button, static_cast<int>(PadButton::A));
    EXPECT_EQ(g_Received[1].pad, 4);
    EXPECT_EQ(g_Received[2].type, PlatformEventType::PadAxisMotion);
    EXPECT_EQ(g_Received[2].axis, static_cast<int>(PadAxis::TriggerRight));
    EXPECT_EQ(g_Received[2].value, 32767);
    EXPECT_EQ(g_Received[3].axis, static_cast<int>(PadAxis::LeftX));
    EXPECT_EQ(g_Received[3].value, -32768);
    EXPECT_EQ(g_Received[3].pad, 4);
    EXPECT_EQ(g_Received[4].type, PlatformEventType::PadAdded);
    // An added pad reports a device index in device, and a removed pad reports its id in pad.
    EXPECT_EQ(g_Received[4].device, 2);
    EXPECT_EQ(g_Received[5].type, PlatformEventType::PadRemoved);
    EXPECT_EQ(g_Received[5].pad, 3);
}

TEST_F(EventPumpTest, QuitAndWindowCloseEndTheLoopAfterDeliveringEverything)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
    // Quit makes the pump return false, yet the key pushed after it is still delivered in the same
    // call.
    EXPECT_FALSE(PumpEvents());
    ASSERT_EQ(g_Received.size(), 2u);
    EXPECT_EQ(g_Received[0].type, PlatformEventType::Quit);
    EXPECT_EQ(g_Received[1].type, PlatformEventType::KeyDown);

    EXPECT_TRUE(PumpEvents()) << "an empty queue lets the loop run a frame";

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(close);
    // A window-close event ends the loop the same way quit does.
    EXPECT_FALSE(PumpEvents());
}

TEST_F(EventPumpTest, ASinkIsRegisteredOnceAndCanBeRemoved)
{
    // Adding the same function and context a second time does nothing, so one key press yields one
    // record, not two.
    AddEventSink(Collect, &g_Received); // already there
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_B));
    PumpEvents();
    EXPECT_EQ(g_Received.size(), 1u);

    RemoveEventSink(Collect, &g_Received);
    Push(Key(SDL_KEYUP, SDL_SCANCODE_B));
    PumpEvents();
    // Once the sink is gone nothing more is recorded, even though the pump still runs.
    EXPECT_EQ(g_Received.size(), 1u);
}

// This test is outside the fixture and opens and closes its own window.
TEST(GlWindowTest, OneWindowAtATime)
{
    ASSERT_TRUE(GlWindowOpen("Vellomar test", 32, 32, false));
    EXPECT_NE(GlWindowHandle(), nullptr);
    int width = 0, height = 0;
    // Under the test environment's offscreen driver, the drawable matches the requested size.
    GlWindowDrawableSize(&width, &height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(GlWindowOpen("Second", 32, 32, false));
    // A second open is refused with a message that starts with the new window's title.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Second: a window is already open\n");
    GlWindowClose();
    EXPECT_FALSE(GlWindowIsOpen());
    EXPECT_EQ(GlWindowHandle(), nullptr);
    GlWindowClose(); // harmless twice
}

} // namespace
