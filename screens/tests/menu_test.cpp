// The torus menu run as the game runs it: SM_Menu with its item machine,
// keys through the real input manager, recording graphics and sound, in a
// folder holding the shipped menucfg.cfg and racer files of known values.
#include "core/event_system.h"
#include "input/key_codes.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "platform/message_box.h"
#include "pushed_pad_events.h"
#include "scratch_folder.h"
#include "screen_test_fixture.h"
#include "screens/game_application.h"
#include "screens/high_score_view_item.h"
#include "screens/menu_objects.h"
#include "screens/navigation_item.h"
#include "screens/racer_selection_item.h"
#include "screens/sm_menu.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

namespace fs = std::filesystem;

// Item indices in the menu's item machine; navigation is 1, and each entry opens the item two
// above its entry number.
constexpr int kNavigationItem = 1, kRacerSelectionItem = 2, kCreditsItem = 3, kExitItem = 4, kHighScoreItem = 5;

// Values written into each racer's .goa file, from which the tests predict dial values and maxima.
struct GoaValues {
    const char* file;
    double rear, strafe, drag;
};
// Dido Rededo's acceleration lies between two steps of its dial.
constexpr GoaValues kRacerFiles[4] = {{"bluestreak.goa", 2.5, 3, 0.3},
                                      {"fireforce.goa", 20, 2, 1.2},
                                      {"nuclearfalcon.goa", 32, 4.2, 1.8},
                                      {"violetspeedster.goa", 12, 6, 0.9}};

class MenuTest : public ScreenTest {
protected:
    // Builds a scratch game folder holding the shipped menucfg.cfg and one .goa file per racer
    // with known physics values, then silences message boxes and forgets earlier reports so each
    // test sees its own messages.
    void SetUp() override
    {
        fs::create_directories(m_Root / "data" / "objects");
        fs::create_directories(m_Root / "data" / "cfg");
        const fs::path source = std::getenv("VELLOMAR_SOURCE_DIR");
        fs::copy_file(source / "data" / "cfg" / "menucfg.cfg", m_Root / "data" / "cfg" / "menucfg.cfg");
        for (const GoaValues& racer : kRacerFiles) {
            std::ofstream goa(m_Root / "data" / "objects" / racer.file);
            // The RearAcceleration=999 after </physics> checks that values past the block's end
            // are not read.
            goa << "<graphics>\nFileLocation=\"data\\objects\\x.gob\"\n</graphics>\n<physics>\nMass=1000\n"
                << "RearAcceleration=" << racer.rear << "\nSideAcceleration=20\nBrakeAcceleration=40\n"
                << "StrafeAcceleration=" << racer.strafe << "\nDragCoefficient=" << racer.drag
                << "\n</physics>\nRearAcceleration=999\n";
        }
        SetMessageBoxesHeadless(true);
        ClearShownMessages();
        ForgetReportedScreenObjects();
    }
    // One frame of the menu; the result is kept in `result`.
    void Step(SM_Menu& menu) { result = menu.Update(); }
    void Frames(SM_Menu& menu, int count)
    {
        for (int i = 0; i < count; ++i)
            Frame([&] { Step(menu); });
    }
    void TapKey(SM_Menu& menu, int key) { Tap(key, [&] { Step(menu); }); }
    // Frames until the torus has stopped turning, tilting and moving.
    void Settle(SM_Menu& menu)
    {
        // Rest means all three values equal their targets exactly, which the clamp in the torus's
        // stepping guarantees. The 2000-frame cap turns a torus that never settles into a failure
        // instead of a hang.
        for (int i = 0; i < 2000; ++i) {
            Frame([&] { Step(menu); });
            const MenuTorus& t = menu.Torus();
            if (t.Turn() == t.TargetTurn() && t.Tilt() == t.TargetTilt() && t.Depth() == t.TargetDepth())
                return;
        }
        FAIL() << "the torus never came to rest";
    }
    int Item(const SM_Menu& menu) const { return menu.Items().CurrentIndex(); }
    RacerSelectionItem& Selection(const SM_Menu& menu)
    {
        // The cast throws std::bad_cast if item 2 is not a RacerSelectionItem.
        return dynamic_cast<RacerSelectionItem&>(*menu.Items().At(kRacerSelectionItem));
    }
    bool Visible(const std::string& file)
    {
        const RecordedObject* object = graphics.FindObject(file);
        // A missing object counts as not visible.
        return object && !object->hidden;
    }
    // Opens the entry in front and waits until it rests open.
    void Open(SM_Menu& menu)
    {
        TapKey(menu, Key::Return);
        Settle(menu);
    }

    int result = -1;

private:
    // Member order matters: m_Root refers to the scratch folder above it, and m_InRoot uses
    // m_Root, so the relative data paths used by the menu and the tests resolve inside the scratch
    // folder.
    ScratchFolder m_Scratch{"vellomar_menu"};
    const fs::path& m_Root = m_Scratch.Path();
    const WorkingFolder m_InRoot{m_Root};
};

TEST_F(MenuTest, InitBuildsTheEntriesAndTheTorusAtItsBrowsingDepth)
{
    SM_Menu menu(context);
    menu.Init();
    EXPECT_TRUE(ShownMessages().empty());
    // Five items are added by BuildItems, and the item machine holds one more at index 0.
    EXPECT_EQ(menu.Items().Count(), 6);
    ASSERT_EQ(sound.music.size(), 1u);
    EXPECT_EQ(sound.music[0], kMenuMusic);
    const RecordedObject* torus = graphics.FindObject(kTorusObjectFile);
    ASSERT_NE(torus, nullptr);
    EXPECT_TRUE(torus->centred);
    // Element 14 is the depth written by the Animate(0) call inside the torus's Load.
    EXPECT_DOUBLE_EQ(torus->matrix[14], 2.75) << "initLowZ of the shipped menucfg.cfg";
    EXPECT_EQ(graphics.CameraClears(), 1);
    // The torus's range-200 light comes first because the torus is loaded before Init adds the
    // menu's range-25 light.
    ASSERT_EQ(graphics.Lights().size(), 2u);
    EXPECT_EQ(graphics.Lights()[0].range, 200);
    EXPECT_EQ(graphics.Lights()[1].range, 25);
    EXPECT_EQ(graphics.Lights()[1].colors[0].red, 90);
    EXPECT_EQ(Selection(menu).ModelCount(), 4);
    Frames(menu, 1);
    EXPECT_EQ(Item(menu), kNavigationItem);
    EXPECT_TRUE(Visible("data\\objects\\arrowright.gob"));
    EXPECT_FALSE(Visible("data\\objects\\arrowrighthl.gob"));
}

TEST_F(MenuTest, LeftAndRightWrapAroundTheFourEntriesAndTurnTheTorusAQuarterEach)
{
    struct Case {
        std::vector<int> keys;
        int entry;
        double targetTurn;
    } cases[] = {
        {{Key::Right}, kEntryHighScores, -std::numbers::pi / 2},
        {{Key::Left}, kEntryCredits, std::numbers::pi / 2},
        {{Key::Numpad6, Key::Numpad6}, kEntryExit, -std::numbers::pi},
        {{Key::Left, Key::Left, Key::Left, Key::Left}, kEntryRace, 2 * std::numbers::pi},
        {{Key::Right, Key::Left}, kEntryRace, 0},
    };
    for (const Case& c : cases) {
        SM_Menu menu(context);
        menu.Init();
        Frames(menu, 1);
        for (int key : c.keys)
            TapKey(menu, key);
        EXPECT_EQ(menu.CurrentEntry(), c.entry);
        EXPECT_NEAR(menu.Torus().TargetTurn(), c.targetTurn, 1e-12);
        menu.Exit();
    }
}

TEST_F(MenuTest, ArrowHighlightShowsWhileTheTorusTurnsAndThePlainArrowsWhenItRests)
{
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    TapKey(menu, Key::Right);
    // Right calls Turn(-1), which shows the right-hand highlight, and the plain arrows stay hidden
    // while the torus turns.
    EXPECT_TRUE(Visible("data\\objects\\arrowrighthl.gob"));
    EXPECT_FALSE(Visible("data\\objects\\arrowlefthl.gob"));
    EXPECT_FALSE(Visible("data\\objects\\arrowright.gob"));
    Settle(menu);
    Frames(menu, 1); // browsing sees the torus at rest on its next update
    EXPECT_FALSE(Visible("data\\objects\\arrowrighthl.gob"));
    EXPECT_TRUE(Visible("data\\objects\\arrowright.gob"));
    EXPECT_TRUE(Visible("data\\objects\\arrowleft.gob"));
    // The torus model shows the turn: rotation about y by minus the turn.
    EXPECT_FLOAT_EQ(graphics.FindObject(kTorusObjectFile)->rotation[1], static_cast<float>(std::numbers::pi / 2));
}

TEST_F(MenuTest, EnterHeldFromTheScreenBeforeDoesNotOpenAnEntryWhenLetGo)
{
    // The high-score tables return to the menu while Enter is held.
    SendKey(Key::Return, true);
    SM_Menu menu(context);
    menu.Init();
    // Init marked Return as held over, so its release below is ignored.
    Frames(menu, 3);
    SendKey(Key::Return, false);
    Frames(menu, 2);
    EXPECT_EQ(Item(menu), kNavigationItem);
    // The next press is the player's own.
    TapKey(menu, Key::Return);
    EXPECT_EQ(Item(menu), kRacerSelectionItem);
}

TEST_F(MenuTest, EscHeldTurnsToExitAndOpeningExitQuitsTheGame)
{
    GameApplication* application = GameApplication::Acquire();
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    SendKey(Key::Escape, true);
    // Escape held turns +1 a frame, from entry 0 through 1 to 2, the exit entry, and then stops.
    Frames(menu, 10);
    EXPECT_EQ(menu.CurrentEntry(), kEntryExit);
    SendKey(Key::Escape, false);
    Settle(menu);
    EXPECT_FALSE(application->QuitRequested());
    TapKey(menu, Key::Return);
    Frames(menu, 1);
    // Entry 2 opens item 2 + 2 = 4.
    EXPECT_EQ(Item(menu), kExitItem);
    EXPECT_TRUE(application->QuitRequested());
    EXPECT_EQ(result, -1);
    GameApplication::Release();
}

TEST_F(MenuTest, LapCountStaysBetweenOneAndNinetyNine)
{
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    Open(menu);
    ASSERT_EQ(Item(menu), kRacerSelectionItem);
    struct Case {
        int laps;
        int key;
        int expected;
    } cases[] = {{1, Key::Z, 1}, {2, Key::Z, 1}, {10, Key::Z, 9}, {99, Key::X, 99}, {98, Key::X, 99}, {1, Key::X, 2}};
    for (const Case& c : cases) {
        lapCount = c.laps;
        TapKey(menu, c.key);
        EXPECT_EQ(lapCount, c.expected) << c.laps;
    }
    lapCount = 7;
    Frames(menu, 1);
    EXPECT_NE(graphics.FindText("Number of Laps: 7"), nullptr);
}

TEST_F(MenuTest, ShownStatsStepTowardsTheRacersValuesAndTheNeedlesFollow)
{
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    TapKey(menu, Key::Return);
    ASSERT_EQ(Item(menu), kRacerSelectionItem);
    RacerSelectionItem& selection = Selection(menu);
    EXPECT_EQ(selection.Stats(0).rearAcceleration, 2.5) << "values after </physics> are not read";
    // Acceleration 0 towards 2.5 by 1 a frame: 1, 2, 3, 2, 3, ...
    std::vector<double> shown;
    for (int i = 0; i < 6; ++i) {
        Frames(menu, 1);
        shown.push_back(selection.ShownStat(0));
    }
    // After 1, 2, 3 the value overshoots 2.5, so it then alternates between 2 and 3.
    EXPECT_EQ(shown, (std::vector<double>{1, 2, 3, 2, 3, 2}));
    EXPECT_EQ(selection.ShownStat(1), 3) << "strafe reached Dido Rededo's 3";
    EXPECT_NEAR(selection.ShownStat(2), 0.3, 1e-9) << "drag steps by 0.05";
    // Needle angle: shown value over the largest of the four racers, times pi.
    const RecordedObject* needle = graphics.FindObject("data\\objects\\hudstatmet.gob");
    ASSERT_NE(needle, nullptr);
    // After six frames the shown rear value is 2, and the largest rear value among the racer files
    // is 32.
    EXPECT_FLOAT_EQ(needle->rotation[2], static_cast<float>(2.0 / 32) * 3.1415927f);

    // The next racer (Left): Fire Force's name, model and values.
    TapKey(menu, Key::Left);
    EXPECT_EQ(selection.SelectedIndex(), 1);
    EXPECT_NE(graphics.FindText("Fire Force      "), nullptr);
    EXPECT_TRUE(Visible("data\\objects\\fireforce_showcase.gob"));
    EXPECT_FALSE(Visible("data\\objects\\bluestreak_showcase.gob"));
    Frames(menu, 30);
    // From 2 to 20 in steps of 1 takes 18 of the 30 frames.
    EXPECT_NEAR(selection.ShownStat(0), 20, 1e-9);
    EXPECT_NEAR(selection.ShownStat(2), 1.2, kDragStatStep + 1e-9) << "alternates around 1.2";
    // Right from the first racer wraps to the last.
    TapKey(menu, Key::Right);
    // From racer 1, two Rights go 1 to 0 and then wrap to 3.
    TapKey(menu, Key::Right);
    EXPECT_EQ(selection.SelectedIndex(), 3);
}

TEST_F(MenuTest, EnterOnTheThirdRacerStartsTheRaceWithNuclearFalcon)
{
    GameApplication* application = GameApplication::Acquire();
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    Open(menu);
    TapKey(menu, Key::Left);
    TapKey(menu, Key::Left);
    ASSERT_EQ(Selection(menu).SelectedIndex(), 2);
    int raceAt = -1;
    SendKey(Key::Return, true);
    // Return is pressed over two frames and released on the third, so the start comes from the
    // release.
    Frames(menu, 2);
    SendKey(Key::Return, false);
    Frame([&] { raceAt = menu.Update(); });
    EXPECT_EQ(raceAt, kRaceStateIndex);
    // Selection index 2 goes through kRacerTypes to racer type 4.
    EXPECT_EQ(selectedRacer, 4);
    EXPECT_TRUE(application->RaceClockShown());
    // SM_Menu::Update changes the items to 0 on the same frame it returns the race state.
    EXPECT_EQ(Item(menu), 0) << "the item machine is back on its first state";
    menu.Exit();
    EXPECT_EQ(graphics.ResetCount(), 1);
    GameApplication::Release();
}

TEST_F(MenuTest, WithoutAUsableTrackTheRaceDoesNotStartAndTheMenuStays)
{
    int asked = 0;
    context.raceReady = [&] {
        ++asked;
        return false;
    };
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    Open(menu);
    TapKey(menu, Key::Return);
    Frames(menu, 2);
    // The callback is asked once per Enter release and does not start the race when it returns
    // false.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Item(menu), kRacerSelectionItem);
    // selectedRacer keeps its starting value because the race never started.
    EXPECT_EQ(selectedRacer, 0);
}

TEST_F(MenuTest, ClosingAnEntryWaitsForTheTorusThenBrowsesAgain)
{
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    TapKey(menu, Key::Left); // credits
    Settle(menu);
    Open(menu);
    ASSERT_EQ(Item(menu), kCreditsItem);
    // With four menus the open tilt is one step, pi/2, and the depth is highZ of the shipped
    // configuration.
    EXPECT_DOUBLE_EQ(menu.Torus().Tilt(), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(menu.Torus().Depth(), 2.0);
    Frames(menu, 1);
    EXPECT_NE(graphics.FindText("PROGRAMMING"), nullptr);
    EXPECT_NE(graphics.FindText("The Vellomar team"), nullptr);
    ASSERT_EQ(graphics.Fonts().size(), 1u);
    EXPECT_EQ(graphics.Fonts()[0].face, "Arial");
    EXPECT_EQ(graphics.Fonts()[0].height, 15);

    TapKey(menu, Key::Down);
    Frames(menu, 3);
    // The credits item stays current while the torus tilts back.
    EXPECT_EQ(Item(menu), kCreditsItem) << "still closing";
    EXPECT_EQ(graphics.FindText("PROGRAMMING"), nullptr) << "no credits while the torus moves";
    Settle(menu);
    Frames(menu, 1);
    EXPECT_EQ(Item(menu), kNavigationItem);
    EXPECT_TRUE(graphics.Fonts().empty()) << "the credits font is removed";
}

TEST_F(MenuTest, HighScoreViewSwitchesTablesEveryFiveSecondsAndOnLeftRightOrEnter)
{
    context.scoreLine = [](bool races, int index) {
        return std::string(races ? "RAC" : "LAP") + "    00:0" + std::to_string(index) + ":00";
    };
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    TapKey(menu, Key::Right);
    Settle(menu);
    Open(menu);
    ASSERT_EQ(Item(menu), kHighScoreItem);
    auto& view = dynamic_cast<HighScoreViewItem&>(*menu.Items().At(kHighScoreItem));
    Frames(menu, 1);
    EXPECT_TRUE(view.ShowingRaces());
    EXPECT_NE(graphics.FindText("Top Racers"), nullptr);
    const RecordedText* line = graphics.FindText("RAC    00:03:00");
    ASSERT_NE(line, nullptr);
    // Positions follow a 1024x768 screen: the line for index 3 is centred on x 512 and moved down
    // 36 pixels per line.
    EXPECT_EQ(line->x, 512 - 8 * 15);
    EXPECT_EQ(line->y, 384 - 180 + 36 * 4);

    // Switches by itself once more than 5000 ms have passed since it opened.
    view.Init();
    int frames = 0;
    while (view.ShowingRaces() && frames < 1000) {
        Frames(menu, 1);
        ++frames;
    }
    // As with the intro, the switch needs more time than kTableSwitchMs, so one frame beyond the
    // whole-frame count.
    EXPECT_EQ(frames, static_cast<int>(kTableSwitchMs / kFrameMs) + 1);
    Frames(menu, 1);
    EXPECT_NE(graphics.FindText("Top Laps"), nullptr);
    EXPECT_NE(graphics.FindText("LAP    00:09:00"), nullptr);

    for (int key : {Key::Left, Key::Right, Key::Return}) {
        const bool before = view.ShowingRaces();
        TapKey(menu, key);
        EXPECT_NE(view.ShowingRaces(), before) << key;
    }
}

TEST_F(MenuTest, MissingFilesAreReportedByNameAndTheMenuStillWorks)
{
    fs::remove("data/cfg/menucfg.cfg");
    fs::remove("data/objects/fireforce.goa");
    // Four problems are set up: the config file, a stats file, an arrow and a showcase model, and
    // each should give exactly one message naming its file.
    graphics.missingFiles = {"data\\objects\\arrowleft.gob", "data\\objects\\nuclearfalcon_showcase.gob"};
    SM_Menu menu(context);
    menu.Init();
    std::string all;
    for (const ShownMessage& message : ShownMessages())
        all += message.text + "|";
    EXPECT_NE(all.find("data\\cfg\\menucfg.cfg"), std::string::npos) << all;
    EXPECT_NE(all.find("data\\objects\\fireforce.goa"), std::string::npos) << all;
    EXPECT_NE(all.find("data\\objects\\arrowleft.gob"), std::string::npos) << all;
    // The showcase model is loaded by AddModel, whose failure text prefixes the file name.
    EXPECT_NE(all.find("FAILED: Init Racer\ndata\\objects\\nuclearfalcon_showcase.gob"), std::string::npos) << all;
    EXPECT_EQ(ShownMessages().size(), 4u);

    // The built-in layout: four racer places, the torus at the shipped depth.
    EXPECT_EQ(Selection(menu).ModelCount(), 4);
    // With the config file gone, the built-in layout still gives four racer places and the 2.75
    // starting depth.
    EXPECT_DOUBLE_EQ(menu.Torus().Depth(), 2.75);
    EXPECT_FALSE(Selection(menu).Stats(1).read);
    Frames(menu, 1);
    Open(menu);
    TapKey(menu, Key::Left);
    TapKey(menu, Key::Left); // onto the racer whose model is missing
    Frames(menu, 5);
    // Selection still moves onto the racer whose model failed, and its name is drawn.
    EXPECT_EQ(Selection(menu).SelectedIndex(), 2);
    EXPECT_NE(graphics.FindText("Nuclear Falcon  "), nullptr);

    // Entering the menu again does not repeat the messages.
    menu.Exit();
    ClearShownMessages();
    menu.Init();
    // The reported-file set outlives Exit, so the second Init shows no messages.
    EXPECT_TRUE(ShownMessages().empty());
}


// The menu worked with a pad: its events pushed into SDL's queue as a real
// pad sends them, taken by the event pump into the real input manager of an
// offscreen window, as the game's loop does.
class PadMenuTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // A small offscreen window gives the input manager the window handle it needs.
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        ASSERT_TRUE(context.input.InputInit(GlWindowHandle(), nullptr));
        // Pad buttons then arrive as keys, which the menu's key checks see.
        context.input.SetPadButtonsAsKeys(true);
    }
    void TearDown() override { GlWindowClose(); }

    // The button pressed and let go between two frames, then that frame.
    void TapPad(SM_Menu& menu, PadButton button)
    {
        // Press and release both go into the queue before one pump, and the frame then runs on
        // what the pump delivered.
        ASSERT_TRUE(PushPadButton(button, true));
        ASSERT_TRUE(PushPadButton(button, false));
        ASSERT_TRUE(PumpEvents());
        Frame([&] { Step(menu); });
    }
};

TEST_F(PadMenuTest, DpadAndAOpenTheCreditsBLeavesThemAndAStartsARaceWithTheShouldersLaps)
{
    GameApplication* application = GameApplication::Acquire();
    SM_Menu menu(context);
    menu.Init();
    Frames(menu, 1);
    TapPad(menu, PadButton::DpadLeft);
    EXPECT_EQ(menu.CurrentEntry(), kEntryCredits);
    Settle(menu);
    // A opens the entry in front, like Return.
    TapPad(menu, PadButton::A);
    Settle(menu);
    ASSERT_EQ(Item(menu), kCreditsItem);
    // B closes the credits, like the keyboard's close key.
    TapPad(menu, PadButton::B);
    Settle(menu);
    Frames(menu, 1);
    ASSERT_EQ(Item(menu), kNavigationItem);

    TapPad(menu, PadButton::DpadRight);
    Settle(menu);
    ASSERT_EQ(menu.CurrentEntry(), kEntryRace);
    TapPad(menu, PadButton::A);
    Settle(menu);
    ASSERT_EQ(Item(menu), kRacerSelectionItem);
    TapPad(menu, PadButton::DpadLeft);
    TapPad(menu, PadButton::DpadLeft);
    EXPECT_EQ(Selection(menu).SelectedIndex(), 2);
    lapCount = 3;
    TapPad(menu, PadButton::RightShoulder);
    TapPad(menu, PadButton::RightShoulder);
    TapPad(menu, PadButton::LeftShoulder);
    // From 3, two right shoulders raise the laps to 5 and one left shoulder lowers them to 4, like
    // X and Z.
    EXPECT_EQ(lapCount, 4);

    // A on the racer screen starts the race with racer index 2, which becomes racer type 4.
    TapPad(menu, PadButton::A);
    EXPECT_EQ(result, kRaceStateIndex);
    EXPECT_EQ(selectedRacer, 4);
    EXPECT_TRUE(application->RaceClockShown());
    menu.Exit();
    GameApplication::Release();
}

} // namespace
