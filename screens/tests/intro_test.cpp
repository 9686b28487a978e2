// The intro: each screen for its wait time (plus at most a frame) or until a
// key is released, then "intro.wav" and the menu.
#include "input/key_codes.h"
#include "platform/message_box.h"
#include "screen_test_fixture.h"
#include "screens/menu_objects.h"
#include "screens/sm_intro.h"

namespace {

const std::vector<std::string> kScreens = {"data\\objects\\intro1.gob", "data\\objects\\intro2.gob"};

class IntroTest : public ScreenTest {
protected:
    // Runs frames until the intro moves on (next screen or another state) or
    // `limit` frames have passed; returns the frames run and stores the result.
    int RunUntilSwitch(SM_Intro& intro, int limit, int* result)
    {
        const int screen = intro.ScreenIndex();
        for (int frame = 1; frame <= limit; ++frame) {
            Frame([&] { *result = intro.Update(); });
            if (*result != -1 || intro.ScreenIndex() != screen)
                return frame;
        }
        return limit;
    }
    const RecordedObject* Shown(const std::string& file) { return graphics.FindObject(file); }
};

TEST_F(IntroTest, EachScreenStaysItsWaitTimeThenTheMenuFollowsWithTheIntroSound)
{
    struct Case {
        double configuredMs;
        double expectedMs;
    } cases[] = {{4000, 4000}, {0, kDefaultIntroWaitMs}, {-5, kDefaultIntroWaitMs}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configuredMs);
        sound.played.clear();
        SM_Intro intro(graphics, sound, context.input, kScreens, c.configuredMs);
        intro.Init();
        EXPECT_EQ(intro.WaitMs(), c.expectedMs);
        ASSERT_NE(Shown(kScreens[0]), nullptr);

        // The switch comes on the first frame after the time has passed the
        // wait: wait / 16 frames add up to exactly the wait, one more passes it.
        const int framesToPass = static_cast<int>(c.expectedMs / kFrameMs) + 1;
        int result = -1;
        EXPECT_EQ(RunUntilSwitch(intro, 1000, &result), framesToPass + 1);
        EXPECT_EQ(result, -1) << "the second screen is shown, still in the intro";
        EXPECT_EQ(intro.ScreenIndex(), 1);
        EXPECT_EQ(Shown(kScreens[0]), nullptr) << "the first screen is destroyed";
        EXPECT_NE(Shown(kScreens[1]), nullptr);
        EXPECT_TRUE(sound.played.empty());

        // The last screen times out into the menu with the intro sound.
        EXPECT_EQ(RunUntilSwitch(intro, 1000, &result), framesToPass + 1);
        EXPECT_EQ(result, kMenuStateIndex);
        ASSERT_EQ(sound.played.size(), 1u);
        EXPECT_EQ(sound.played[0].name, "intro.wav");
        intro.Exit();
        EXPECT_EQ(Shown(kScreens[1]), nullptr);
    }
}

TEST_F(IntroTest, ReleasingAnyKeySkipsToTheNextScreenAndFromTheLastToTheMenu)
{
    SM_Intro intro(graphics, sound, context.input, kScreens, 4000);
    intro.Init();
    int result = 0;
    // Held down, a key does nothing; its release moves on at once.
    SendKey(Key::Space, true);
    for (int i = 0; i < 5; ++i) {
        Frame([&] { result = intro.Update(); });
        ASSERT_EQ(result, -1);
        ASSERT_EQ(intro.ScreenIndex(), 0);
    }
    SendKey(Key::Space, false);
    Frame([&] { result = intro.Update(); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(intro.ScreenIndex(), 1);

    // A quick tap on the last screen (down and up within one frame's events
    // is never seen, so it spans two frames): the menu and the intro sound.
    int frames = 0;
    Tap(Key::Return, [&] { if (result == -1) { result = intro.Update(); ++frames; } }, 1);
    EXPECT_EQ(result, kMenuStateIndex);
    EXPECT_EQ(frames, 2);
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(sound.played[0].name, "intro.wav");
}

TEST_F(IntroTest, WithoutScreensTheMenuComesAtTheFirstFrame)
{
    SM_Intro intro(graphics, sound, context.input, {}, 3000);
    ClearShownMessages();
    intro.Init();
    EXPECT_TRUE(ShownMessages().empty());
    int result = 0;
    Frame([&] { result = intro.Update(); });
    EXPECT_EQ(result, kMenuStateIndex);
    EXPECT_TRUE(graphics.Objects().empty());
}

TEST_F(IntroTest, AFirstScreenThatCannotBeLoadedIsReportedByNameAndTheIntroGoesOn)
{
    SetMessageBoxesHeadless(true);
    ForgetReportedScreenObjects();
    ClearShownMessages();
    graphics.missingFiles = {kScreens[0]};
    SM_Intro intro(graphics, sound, context.input, kScreens, 100);
    intro.Init();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "FAILED: SM_Intro::Init()\n" + kScreens[0]);
    EXPECT_EQ(ShownMessages()[0].caption, "ERROR");
    int result = -1;
    EXPECT_EQ(RunUntilSwitch(intro, 100, &result), 100 / 16 + 2) << "the empty first screen keeps its time";
    EXPECT_EQ(result, -1);
    EXPECT_EQ(intro.ScreenIndex(), 1);
    EXPECT_NE(Shown(kScreens[1]), nullptr);
}

} // namespace
