/*
 * Tests RaceHud against a recording graphics library on an 800 by 600 screen, checking where each
 * loaded piece lands, which pieces are hidden, and the numbers drawn. Every test calls Load first.
 * Later calls then move or show the recorded objects, and the test compares their fields. Object
 * positions are in screen units: a pixel offset from the centre divided by 400 across or 300 down.
 * For example, a needle 385 px left and 285 px down sits at -385/400, -285/300.
 */
#include "race/race_hud.h"

#include "platform/message_box.h"
#include "recording_game_graphics.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct RaceHudTest : testing::Test {
    RecordingGameGraphics graphics{800, 600};
    RaceHud hud{graphics};

    // Finds a loaded piece by its file under data\objects. When the piece is absent it fails the
    // expectation and returns a shared blank record, so the caller can still read fields without
    // touching a null pointer.
    RecordedObject& Object(const char* file)
    {
        RecordedObject* object = graphics.FindObject(std::string("data\\objects\\") + file);
        EXPECT_NE(object, nullptr) << file;
        static RecordedObject none;
        return object ? *object : none;
    }
    // Only the first two position components are checked; they are the screen x and y.
    static void ExpectAt(const RecordedObject& object, float x, float y)
    {
        EXPECT_FLOAT_EQ(object.position[0], x) << object.file;
        EXPECT_FLOAT_EQ(object.position[1], y) << object.file;
    }
};

TEST_F(RaceHudTest, LoadPutsEveryPieceInGroupTwoAtItsScreenPlace)
{
    hud.Load();
    ASSERT_TRUE(hud.Loaded());
    // Thirteen pieces are loaded, and the two missing-file cases below rely on that count.
    EXPECT_EQ(graphics.Objects().size(), 13u);
    for (const RecordedObject& object : graphics.Objects())
        EXPECT_EQ(object.group, 2) << object.file;
    // cx = 400, cy = 300.
    ExpectAt(Object("hudspeed.gob"), 144.0f / 400.0f, -1.0f);
    ExpectAt(Object("hudhealth.gob"), -1.0f, -1.0f);
    ExpectAt(Object("hudhneedle.gob"), -385.0f / 400.0f, -285.0f / 300.0f);
    ExpectAt(Object("hudsneedle.gob"), 385.0f / 400.0f, -285.0f / 300.0f);
    EXPECT_TRUE(Object("hudhneedle.gob").centred);
    EXPECT_TRUE(Object("hudsneedle.gob").centred);
    ExpectAt(Object("menuhelp.gob"), -128.0f / 400.0f, 0.0f);
    EXPECT_TRUE(Object("menuhelp.gob").hidden);
    // The place icons are spaced 80 px apart: first place is 120 px above centre and fourth is 120
    // px below, which is three steps of 80. Each racer icon sits 32 px above its place row, so
    // Blue Streak is at 152 and Violet Speedster at -88.
    ExpectAt(Object("hudfirst.gob"), -1.0f, 120.0f / 300.0f);
    ExpectAt(Object("hudfourth.gob"), -1.0f, -120.0f / 300.0f);
    ExpectAt(Object("hudbluestreak.gob"), -387.0f / 400.0f, 152.0f / 300.0f);
    ExpectAt(Object("hudvioletspeedster.gob"), -387.0f / 400.0f, -88.0f / 300.0f);
}

TEST_F(RaceHudTest, HelpOverlayShowsAndHides)
{
    hud.Load();
    hud.ShowHelp();
    EXPECT_TRUE(hud.HelpShown());
    EXPECT_FALSE(Object("menuhelp.gob").hidden);
    hud.HideHelp();
    EXPECT_FALSE(hud.HelpShown());
    EXPECT_TRUE(Object("menuhelp.gob").hidden);
}

TEST_F(RaceHudTest, GaugesStepTowardsTheRacerAndDrawBothNumbers)
{
    hud.Load();
    // Health 97: the shown value walks down one a frame; speed 12.5 of a
    // top speed of 50 (full scale 100): up five a frame, then around it.
    const int expectedHealth[] = {99, 98, 97, 97};
    const int expectedSpeed[] = {5, 10, 15, 10};
    for (int frame = 0; frame < 4; ++frame) {
        graphics.ClearTexts();
        hud.UpdateGauges(97, 12.5, 50.0);
        EXPECT_EQ(hud.ShownHealth(), expectedHealth[frame]);
        EXPECT_EQ(hud.ShownSpeed(), expectedSpeed[frame]);
    }
    // Each needle turns by a share of a quarter turn. The health needle turns 0.01 of a quarter
    // for each point lost (3 for 97). The speed needle turns the other way by shown speed over
    // full scale (10 of 100).
    const float quarter = static_cast<float>(std::numbers::pi / 2.0);
    EXPECT_FLOAT_EQ(Object("hudhneedle.gob").rotation[2], 3 * 0.01f * quarter);
    EXPECT_FLOAT_EQ(Object("hudsneedle.gob").rotation[2], -(10.0f / 100.0f) * quarter);
    const RecordedText* health = graphics.FindText("97");
    // The racer's speed of 12.5 is drawn as "12".
    const RecordedText* speed = graphics.FindText("12");
    ASSERT_NE(health, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(health->font, kDisplayFont);
    EXPECT_EQ(health->x, 0);
    EXPECT_EQ(health->y, 600 - 208);
    EXPECT_EQ(speed->x, 800 - 60);
    EXPECT_EQ(speed->y, 600 - 208);
}

TEST_F(RaceHudTest, PlaceIconsStackByPlaceWithThePlayersRowIndented)
{
    hud.Load();
    hud.DrawPlaceIcon(2, "Fire Force", true);
    // The player's row is indented 13 px (-374 against -387). Second place is 80 px below first (y
    // 300-260 = 40 px above centre), and its racer icon is 32 px above that.
    ExpectAt(Object("hudsecond.gob"), -387.0f / 400.0f, (300.0f - 260.0f) / 300.0f);
    ExpectAt(Object("hudfireforce.gob"), -374.0f / 400.0f, (300.0f - 228.0f) / 300.0f);

    hud.DrawPlaceIcon(1, "Nuclear Falcon", false);
    ExpectAt(Object("hudfirst.gob"), -1.0f, 120.0f / 300.0f);
    ExpectAt(Object("hudnuclearfalcon.gob"), -387.0f / 400.0f, 152.0f / 300.0f);

    // A place beyond four uses the fourth icon one row further down; an
    // unknown racer moves no racer icon.
    const RecordedObject before = Object("hudvioletspeedster.gob");
    hud.DrawPlaceIcon(5, "Somebody", false);
    // Place 5 is one 80 px step below fourth: 120 - 4 * 80 = -200 px.
    ExpectAt(Object("hudfourth.gob"), -1.0f, (300.0f - 500.0f) / 300.0f);
    ExpectAt(Object("hudvioletspeedster.gob"), before.position[0], before.position[1]);
}

TEST_F(RaceHudTest, MissingHudFilesLeaveThosePiecesOutAndAreToldOnceByName)
{
    // Headless message boxes are recorded instead of shown, so ShownMessages can be inspected.
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    graphics.missingFiles = {"data\\objects\\menuhelp.gob", "data\\objects\\hudsneedle.gob"};
    hud.Load();
    hud.ShowHelp();
    hud.UpdateGauges(50, 10.0, 0.0);
    hud.DrawPlaceIcon(1, "Dido Rededo", true);
    EXPECT_TRUE(hud.HelpShown()); // the race still pauses, nothing to show
    // Two of the thirteen files are missing, so eleven pieces are loaded.
    EXPECT_EQ(graphics.Objects().size(), 11u);
    hud.Unload();
    hud.Load(); // the next race
    // Still two messages after a second Load, so a missing file is reported once and not again in
    // the next race.
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_NE(ShownMessages()[0].text.find("hudsneedle.gob"), std::string::npos) << ShownMessages()[0].text;
    EXPECT_NE(ShownMessages()[1].text.find("menuhelp.gob"), std::string::npos) << ShownMessages()[1].text;
    ClearShownMessages();
}

} // namespace
