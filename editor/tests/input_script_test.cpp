/*
 * Checks that InputScript turns its text commands into frames of SDL-style events and rejects bad
 * text. Each command takes a fixed number of frames. A frame index outside the script yields an
 * empty frame. A failed parse reports the offending line and leaves no frames at all.
 */
#include "editor/input_script.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(InputScript, CommandsBecomeFramesOfEvents)
{
    InputScript script;
    std::string whyNot;
    ASSERT_TRUE(script.Parse("# a comment line\n"
                             "press F1\n"
                             "hold Left_Ctrl   # Ctrl stays down\n"
                             "move 12 -7\n"
                             "click\n"
                             "wait 3\n"
                             "let Left_Ctrl\n"
                             "button down\n"
                             "screenshot shot.png\n",
                             &whyNot))
        << whyNot;
    // Press and click take two frames each (down, then up), wait n takes n, and every other
    // command takes one; the comment line adds none, giving 12.
    ASSERT_EQ(script.FrameCount(), 2 + 1 + 1 + 2 + 3 + 1 + 1 + 1);

    const ScriptEvent& f1Down = script.Frame(0).events.at(0);
    EXPECT_EQ(f1Down.kind, ScriptEvent::KeyDown);
    EXPECT_EQ(f1Down.scancode, SDL_SCANCODE_F1);
    EXPECT_EQ(script.Frame(1).events.at(0).kind, ScriptEvent::KeyUp);
    // Hold only puts its KeyDown in frame 2; the matching KeyUp comes from the let in frame 9.
    EXPECT_EQ(script.Frame(2).events.at(0).scancode, SDL_SCANCODE_LCTRL);
    const ScriptEvent& motion = script.Frame(3).events.at(0);
    EXPECT_EQ(motion.kind, ScriptEvent::Motion);
    EXPECT_EQ(motion.dx, 12);
    EXPECT_EQ(motion.dy, -7);
    EXPECT_EQ(script.Frame(4).events.at(0).kind, ScriptEvent::ButtonDown);
    EXPECT_EQ(script.Frame(5).events.at(0).kind, ScriptEvent::ButtonUp);
    // Frames 6 to 8 are the three frames of wait 3.
    for (int i = 6; i < 9; ++i)
        EXPECT_TRUE(script.Frame(i).events.empty());
    EXPECT_EQ(script.Frame(9).events.at(0).kind, ScriptEvent::KeyUp);
    EXPECT_EQ(script.Frame(10).events.at(0).kind, ScriptEvent::ButtonDown);
    EXPECT_EQ(script.Frame(11).screenshot, "shot.png");
    // Past the end: nothing more happens.
    EXPECT_TRUE(script.Frame(12).events.empty());
    // A negative index is treated like one past the end.
    EXPECT_TRUE(script.Frame(-1).events.empty());
}

TEST(InputScript, RejectsWhatItDoesNotUnderstandNamingTheLine)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"press Nokey", "line 1: unknown key \"Nokey\""},
        {"click\nmove 3", "line 2: move needs two whole numbers"},
        {"wait 0", "line 1: wait needs a frame count from 1 to 100000"},
        {"wait lots", "line 1: wait needs a frame count from 1 to 100000"},
        {"button sideways", "line 1: button needs \"down\" or \"up\""},
        {"screenshot", "line 1: screenshot needs a file name"},
        {"\n\njump", "line 3: unknown command \"jump\""},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string whyNot;
        EXPECT_FALSE(script.Parse(c.text, &whyNot)) << c.text;
        EXPECT_EQ(whyNot, c.reason);
        // Even when earlier lines parsed, as the click in "click\nmove 3" does, a failure keeps
        // none of their frames.
        EXPECT_EQ(script.FrameCount(), 0);
    }
}
