// The input manager's state over frames, fed directly with platform events
// (no window needed).
#include "input/input_manager.h"

#include "input/key_codes.h"
#include "input/key_mapping.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

namespace {

// Each test takes the shared manager from Acquire and gives it back in TearDown. As the lifetime
// test shows, the last Release ends the instance, so every test starts with nothing pressed and no
// update done.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override { m_Input = InputManager::Acquire(); }
    void TearDown() override { InputManager::Release(); }

    // Events are built by position as {type, scancode, dx, dy, button}: keys fill only the
    // scancode, buttons only the last field and motion only dx and dy, and everything else stays
    // zero.
    void Key(PlatformEventType type, int scancode) { m_Input->HandleEvent({type, scancode, 0, 0, 0}); }
    void Press(int scancode) { Key(PlatformEventType::KeyDown, scancode); }
    void Lift(int scancode) { Key(PlatformEventType::KeyUp, scancode); }
    void Button(PlatformEventType type, int button) { m_Input->HandleEvent({type, 0, 0, 0, button}); }
    void Move(int dx, int dy) { m_Input->HandleEvent({PlatformEventType::MouseMotion, 0, dx, dy, 0}); }

    InputManager* m_Input = nullptr;
};

// FirstReleasedKey reads 0 when no key was released, which is also its value before any update.
TEST_F(InputManagerTest, BeforeTheFirstUpdateNothingIsDown)
{
    Press(SDL_SCANCODE_A);
    EXPECT_FALSE(m_Input->KeyDown(Key::A)) << "events only count from the next update";
    EXPECT_EQ(m_Input->FirstReleasedKey(), 0);
}

TEST_F(InputManagerTest, AHeldKeyIsDownEachFrameAndReleasedOnlyInTheFrameAfter)
{
    Press(SDL_SCANCODE_UP);
    // Three updates with no new events: the key stays down in each frame and is never reported
    // released while held.
    for (int frame = 0; frame < 3; ++frame) {
        m_Input->InputUpdate();
        EXPECT_TRUE(m_Input->KeyDown(Key::Up)) << frame;
        EXPECT_FALSE(m_Input->KeyReleased(Key::Up)) << frame;
    }
    Lift(SDL_SCANCODE_UP);
    m_Input->InputUpdate();
    EXPECT_FALSE(m_Input->KeyDown(Key::Up));
    EXPECT_TRUE(m_Input->KeyReleased(Key::Up));
    m_Input->InputUpdate();
    EXPECT_FALSE(m_Input->KeyReleased(Key::Up)) << "a release lasts one frame";
}

// A tap shorter than a frame: down in the previous update, released in this
// one, and released only once. For every key the keyboard layout has and
// every mouse button.
TEST_F(InputManagerTest, APressAndReleaseBetweenTwoUpdatesIsReleasedOnce)
{
    // This update comes first so that each tap below falls between two updates.
    m_Input->InputUpdate();
    int keysTapped = 0;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int key = KeyCodeFromScancode(scancode);
        // Scancodes outside the game's layout give code 0 and are skipped, so they are not
        // counted.
        if (!key)
            continue;
        ++keysTapped;
        Press(scancode);
        Lift(scancode);
        m_Input->InputUpdate();
        EXPECT_FALSE(m_Input->KeyDown(key)) << key;
        EXPECT_TRUE(m_Input->KeyReleased(key)) << key;
        // Only this key was tapped in the frame, so the lowest released code is its own: A, code
        // 30, gives 31. The check runs only for codes below 255.
        if (key < 255) {
            EXPECT_EQ(m_Input->FirstReleasedKey(), key + 1);
        }
        m_Input->InputUpdate();
        EXPECT_FALSE(m_Input->KeyReleased(key)) << key << " is released once";
    }
    // Without this, an empty key table would let the loop pass without checking anything.
    EXPECT_GT(keysTapped, 100);

    for (int button = 0; button < 8; ++button) {
        Button(PlatformEventType::MouseButtonDown, button);
        Button(PlatformEventType::MouseButtonUp, button);
        m_Input->InputUpdate();
        EXPECT_FALSE(m_Input->MouseButtonDown(button)) << button;
        EXPECT_TRUE(m_Input->MouseButtonReleased(button)) << button;
        m_Input->InputUpdate();
        EXPECT_FALSE(m_Input->MouseButtonReleased(button)) << button << " is released once";
    }
}

TEST_F(InputManagerTest, TapsBetweenTwoUpdatesAreNeverLost)
{
    m_Input->InputUpdate();
    // Two taps in one frame count (once: a frame holds one release).
    Press(SDL_SCANCODE_S);
    Lift(SDL_SCANCODE_S);
    Press(SDL_SCANCODE_S);
    Lift(SDL_SCANCODE_S);
    Button(PlatformEventType::MouseButtonDown, 0);
    Button(PlatformEventType::MouseButtonUp, 0);
    Button(PlatformEventType::MouseButtonDown, 0);
    Button(PlatformEventType::MouseButtonUp, 0);
    // S was tapped twice and button 0 clicked twice, but releases are yes/no per frame, so each
    // reads true once.
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->KeyReleased(Key::S));
    EXPECT_TRUE(m_Input->MouseButtonReleased(0));

    // A held key let go and pressed again within a frame stays down, and is
    // released once when let go.
    Press(SDL_SCANCODE_SPACE);
    Button(PlatformEventType::MouseButtonDown, 1);
    m_Input->InputUpdate();
    Lift(SDL_SCANCODE_SPACE);
    Press(SDL_SCANCODE_SPACE);
    Button(PlatformEventType::MouseButtonUp, 1);
    Button(PlatformEventType::MouseButtonDown, 1);
    // The key-up is undone by the press that follows it, so Space and button 1 read down and are
    // not released in this frame.
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->KeyDown(Key::Space));
    EXPECT_TRUE(m_Input->MouseButtonDown(1));
    Lift(SDL_SCANCODE_SPACE);
    Button(PlatformEventType::MouseButtonUp, 1);
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->KeyReleased(Key::Space));
    EXPECT_TRUE(m_Input->MouseButtonReleased(1));

    // Tapped and then held within a frame: down now, released when let go.
    Press(SDL_SCANCODE_Q);
    Lift(SDL_SCANCODE_Q);
    Press(SDL_SCANCODE_Q);
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->KeyDown(Key::Q));
    Lift(SDL_SCANCODE_Q);
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->KeyReleased(Key::Q));
}

TEST_F(InputManagerTest, FirstReleasedKeyIsOnePlusTheLowestReleasedCode)
{
    Press(SDL_SCANCODE_ESCAPE);
    Press(SDL_SCANCODE_F1);
    Press(SDL_SCANCODE_SPACE);
    m_Input->InputUpdate();
    EXPECT_EQ(m_Input->FirstReleasedKey(), 0) << "nothing released yet";

    Lift(SDL_SCANCODE_F1);
    Lift(SDL_SCANCODE_SPACE);
    m_Input->InputUpdate();
    // F1 (59) and Space (57) are released, and the lowest is 57, so the value is 58. Escape is
    // still held and does not count.
    EXPECT_EQ(m_Input->FirstReleasedKey(), Key::Space + 1);

    Lift(SDL_SCANCODE_ESCAPE);
    m_Input->InputUpdate();
    // Escape, code 1, is now the only key released: 1 + 1 = 2. The next update has no events and
    // brings the value back to 0.
    EXPECT_EQ(m_Input->FirstReleasedKey(), 2);
    m_Input->InputUpdate();
    EXPECT_EQ(m_Input->FirstReleasedKey(), 0);
}

TEST_F(InputManagerTest, KeysOutsideTheTableAreNeverDown)
{
    // The unknown scancode maps to code 0, so this press must not set key 0. Valid codes run from
    // 1 to 255, and the values below fall outside that range.
    Press(SDL_SCANCODE_UNKNOWN);
    m_Input->InputUpdate();
    for (int key : {-1, 0, 256, 1000}) {
        EXPECT_FALSE(m_Input->KeyDown(key)) << key;
        EXPECT_FALSE(m_Input->KeyReleased(key)) << key;
    }
}

TEST_F(InputManagerTest, AMouseClickIsReleasedExactlyOnce)
{
    Button(PlatformEventType::MouseButtonDown, 0);
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->MouseButtonDown(0));
    EXPECT_FALSE(m_Input->MouseButtonReleased(0));
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->MouseButtonDown(0));

    Button(PlatformEventType::MouseButtonUp, 0);
    // The loop counts how many of four updates after the button-up report the release. Exactly one
    // may.
    int releases = 0;
    for (int frame = 0; frame < 4; ++frame) {
        m_Input->InputUpdate();
        releases += m_Input->MouseButtonReleased(0) ? 1 : 0;
    }
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(m_Input->MouseButtonDown(8));
    EXPECT_FALSE(m_Input->MouseButtonReleased(-1));
}

TEST_F(InputManagerTest, MouseMotionIsTheSumSinceThePreviousUpdate)
{
    Move(3, 4);
    Move(-1, 10);
    // The wheel event puts -1 in the dy slot, yet y comes out as 4 + 10 = 14, because only motion
    // events add to the sum. x is 3 + (-1) = 2.
    m_Input->HandleEvent({PlatformEventType::MouseWheel, 0, 0, -1, 0});
    m_Input->InputUpdate();
    int x = 0, y = 0;
    m_Input->MouseMotion(&x, &y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 14);

    m_Input->InputUpdate();
    m_Input->MouseMotion(&x, &y);
    EXPECT_EQ(x, 0) << "no motion in a frame without events";
    EXPECT_EQ(y, 0);
}

TEST_F(InputManagerTest, LosingTheFocusLetsGoOfEveryKeyAndButtonAndIsToldForOneFrame)
{
    Press(SDL_SCANCODE_LCTRL);
    Button(PlatformEventType::MouseButtonDown, 1);
    m_Input->InputUpdate();
    EXPECT_FALSE(m_Input->FocusLost());
    // HandleEvent only records the loss. FocusLost, and the letting go of keys and buttons, take
    // effect at the next InputUpdate.
    m_Input->HandleEvent({PlatformEventType::FocusLost, 0, 0, 0, 0});
    EXPECT_FALSE(m_Input->FocusLost()) << "told from the next update on";
    m_Input->InputUpdate();
    EXPECT_TRUE(m_Input->FocusLost());
    EXPECT_FALSE(m_Input->KeyDown(Key::LeftControl));
    EXPECT_FALSE(m_Input->MouseButtonDown(1));
    m_Input->InputUpdate();
    EXPECT_FALSE(m_Input->FocusLost()) << "for one frame only";

    // A press just before the focus went is dropped, not taken for a tap.
    Press(SDL_SCANCODE_F1);
    Button(PlatformEventType::MouseButtonDown, 0);
    m_Input->HandleEvent({PlatformEventType::FocusLost, 0, 0, 0, 0});
    m_Input->InputUpdate();
    EXPECT_FALSE(m_Input->KeyReleased(Key::F1));
    EXPECT_FALSE(m_Input->MouseButtonReleased(0));
}

// Acquire hands out one shared instance. The first Release keeps it alive together with its
// pending W press, the second ends it, and the next Acquire builds a new one.
TEST(InputManagerLifetimeTest, AcquisitionsShareOneInstanceUntilTheLastRelease)
{
    InputManager* first = InputManager::Acquire();
    InputManager* second = InputManager::Acquire();
    EXPECT_EQ(first, second);
    first->HandleEvent({PlatformEventType::KeyDown, SDL_SCANCODE_W, 0, 0, 0});
    InputManager::Release();
    second->InputUpdate(); // still alive after one release
    EXPECT_TRUE(second->KeyDown(Key::W));
    InputManager::Release();

    InputManager* fresh = InputManager::Acquire();
    fresh->InputUpdate();
    EXPECT_FALSE(fresh->KeyDown(Key::W)) << "a new instance starts with nothing pressed";
    // InputInit fails when it is given no window handle.
    EXPECT_FALSE(fresh->InputInit(nullptr, nullptr)) << "no window, no input";
    InputManager::Release();
}

} // namespace
