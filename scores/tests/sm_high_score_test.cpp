// The high-score screen frame by frame: keys fed to the real input manager
// as the window system's events, a clock the test moves, and every frame's
// texts read back from the recording graphics.
#include "scores/sm_high_score.h"

#include "input/input_manager.h"
#include "input/key_codes.h"
#include "input/key_mapping.h"
#include "platform/event_pump.h"
#include "platform/gl_window.h"
#include "pushed_pad_events.h"
#include "recording_game_graphics.h"
#include "recording_game_sound.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The time the screen reads through TestClock. It is never reset, so each test starts from where
// the last one left it and only the gaps between frames are checked.
int64_t g_NowNs = 0;
int64_t TestClock() { return g_NowNs; }

class HighScoreScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // m_Input is acquired in its member initializer, before SetUp runs; this checks that the
        // acquire gave a manager.
        ASSERT_NE(nullptr, m_Input);
        // The game's own fonts exist before the screen adds its two.
        graphics.CreateFont("Ariel", 12);
        // These two take font indices 0 and 1, so the screen's two fonts are expected at 2 and 3.
        graphics.CreateFont("Ariel Black", 36);
        for (int i = 0; i < kHighScoreEntries; ++i) {
            // Lap entries LA0 to LA9 run from 60000 to 71700 and race entries RA0 to RA9 from
            // 360000 to 379800; later tests rely on LA0's 60000 and RA0's 360000.
            scores.topLaps.Entry(i) = {{'L', 'A', static_cast<char>('0' + i), '\0'}, 60000 + 1300.0 * i, false};
            scores.topRaces.Entry(i) = {{'R', 'A', static_cast<char>('0' + i), '\0'}, 360000 + 2200.0 * i, false};
        }
    }
    void TearDown() override
    {
        // Every key a test may press is let go and one more update is run, so no key is left down
        // in the input manager when the test ends.
        for (int key : {Key::Return, Key::Left, Key::Right, Key::Backspace})
            Lift(key);
        m_Input->InputUpdate();
    }

    // The key event the window system would send: scancode from the key code, the other fields
    // zero.
    void Press(int key) { m_Input->HandleEvent({PlatformEventType::KeyDown, ScancodeFromKeyCode(key), 0, 0, 0}); }
    void Lift(int key) { m_Input->HandleEvent({PlatformEventType::KeyUp, ScancodeFromKeyCode(key), 0, 0, 0}); }

    // One frame msAfter the previous one: the frame's input, then the
    // screen's update on a fresh list of texts. Returns the update's result.
    int Frame(double msAfter)
    {
        g_NowNs += static_cast<int64_t>(msAfter * 1e6);
        // The input update comes before the screen's update, so the screen sees this frame's key
        // state.
        m_Input->InputUpdate();
        // Cleared each frame so that Texts holds only what this update drew.
        graphics.ClearTexts();
        // In these tests Update gives -1 while the screen stays and 2 when Enter or A leaves the
        // tables.
        return screen.Update();
    }
    // A key check of its own: keys held for one frame that comes after the
    // slowest repeat interval, then let go.
    int Check(std::initializer_list<int> keys)
    {
        for (int key : keys)
            Press(key);
        // 300 ms is past the 250 ms starting repeat interval, so each Check acts as one fresh
        // press.
        const int next = Frame(300);
        for (int key : keys)
            Lift(key);
        return next;
    }
    std::string InitialsShown() const
    {
        const std::string initials(screen.Initials().begin(), screen.Initials().end());
        // A marker string is returned when the initials were not drawn, so a comparison fails with
        // a readable value.
        return graphics.FindText(initials) ? initials : "(not shown)";
    }
    int FontIndex(const std::string& face, int height) const
    {
        // The first font with this face and height gives its index; -1 when none matches.
        for (size_t i = 0; i < graphics.Fonts().size(); ++i)
            if (graphics.Fonts()[i].face == face && graphics.Fonts()[i].height == height)
                return static_cast<int>(i);
        return -1;
    }

    RecordingGameGraphics graphics{800, 600};
    RecordingGameSound sound;
    ScriptedRandom random;
    GameServices services{graphics, sound, random};
    HighScores scores;
    FinishedRace race;
    // The real input manager, held for the test's life (screen keeps a reference).
    InputManager* m_Input = InputManager::Acquire();
    // The screen is declared after the members it refers to, so they are built before it.
    SM_HighScore screen{services, *m_Input, scores, race, TestClock};

    ~HighScoreScreenTest() override { InputManager::Release(); }
};

} // namespace

TEST_F(HighScoreScreenTest, InitAndExitBringAndTakeTheirThings)
{
    screen.Init();
    // Init starts the screen's music, adds two fonts after the game's two and loads the background
    // into group 0.
    EXPECT_EQ(std::vector<std::string>{"HighScore.mp3"}, sound.music);
    EXPECT_EQ(4u, graphics.Fonts().size());
    EXPECT_EQ(2, FontIndex("Ariel Black", 48));
    EXPECT_EQ(3, FontIndex("Courier", 48));
    const RecordedObject* background = graphics.FindObject("data\\objects\\raceCompletebg.gob");
    ASSERT_NE(nullptr, background);
    EXPECT_EQ(0, background->group);

    screen.Exit();
    ASSERT_EQ(2u, graphics.Fonts().size()) << "both of its fonts removed, the game's kept";
    EXPECT_EQ("Ariel", graphics.Fonts()[0].face);
    EXPECT_EQ("Ariel Black", graphics.Fonts()[1].face);
    EXPECT_EQ(36, graphics.Fonts()[1].height);
    EXPECT_EQ(nullptr, graphics.FindObject("data\\objects\\raceCompletebg.gob"));

    // The recorded music list does not grow on the second Init.
    screen.Init();   // the music still playing is not started again
    EXPECT_EQ(1u, sound.music.size());
    screen.Exit();
}

TEST_F(HighScoreScreenTest, TheEntryScreenAndItsCursor)
{
    race.qualifies = true;
    screen.Init();
    const int font = FontIndex("Ariel Black", 48);
    // -1 while the initials are entered.
    EXPECT_EQ(-1, Frame(16));
    const struct {
        const char* text;
        int x, y;
    } expected[] = {
        {"Congratulations!", 270, 210}, {"Enter your initials:", 260, 250}, {"   ", 360, 300}, {"_", 364, 310}};
    ASSERT_EQ(4u, graphics.Texts().size());
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(expected[i].text, graphics.Texts()[i].text);
        EXPECT_EQ(expected[i].x, graphics.Texts()[i].x);
        EXPECT_EQ(expected[i].y, graphics.Texts()[i].y);
        EXPECT_EQ(font, graphics.Texts()[i].font);
        EXPECT_EQ(kTextWhite, graphics.Texts()[i].color);
    }
    Check({Key::Return});
    // 364 + 30 = 394 after one Return.
    EXPECT_EQ(394, graphics.FindText("_")->x) << "the cursor moves 30 pixels per initial";
    Check({Key::Return});
    Check({Key::Return});
    // After the third Return the cursor is past the initials: no underscore, and "END" is drawn in
    // the game's font 0.
    EXPECT_EQ(nullptr, graphics.FindText("_"));
    const RecordedText* end = graphics.FindText("END");
    ASSERT_NE(nullptr, end);
    EXPECT_EQ(0, end->font);
    EXPECT_EQ(450, end->x);
    EXPECT_EQ(330, end->y);
    screen.Exit();
}

TEST_F(HighScoreScreenTest, AHeldArrowRepeatsFasterDownTo100MsAndLettingGoRestores250)
{
    race.qualifies = true;
    screen.Init();
    // 300 ms without keys puts the next press past any interval.
    for (int i = 0; i < 300; ++i)
        Frame(1);   // a while without keys
    Press(Key::Right);
    // The first frame with the key down steps the letter from a space to A.
    Frame(1);
    EXPECT_EQ('A', screen.Initials()[0]) << "acts on the next frame after a pause";
    EXPECT_EQ("A  ", InitialsShown());

    // Held, in 1 ms frames: each repeat comes on the first frame past the
    // interval, which shortens by 10 ms each time until it is 100 ms.
    std::vector<int> gaps;
    int sinceStep = 0;
    char letter = screen.Initials()[0];
    while (gaps.size() < 20) {
        Frame(1);
        ++sinceStep;
        if (screen.Initials()[0] != letter) {
            letter = screen.Initials()[0];
            gaps.push_back(sinceStep);
            sinceStep = 0;
        }
    }
    std::vector<int> expected;
    // The interval starts at 250 and drops 10 per step, so the first repeat waits 240 ms and fires
    // on the 241st 1 ms frame; from 240 to 100 that is 15 gaps, and the last five stay at 101.
    for (int interval = 240; interval >= 100; interval -= 10)
        expected.push_back(interval + 1);
    while (expected.size() < 20)
        expected.push_back(101);
    EXPECT_EQ(expected, gaps);
    EXPECT_EQ('A' + 20 % 26, screen.Initials()[0]) << "21 steps from a space: A..U";
    EXPECT_EQ(100, screen.RepeatIntervalMs());

    Lift(Key::Right);
    // 102 ms passes the 100 ms interval, so a check runs with no key held and resets the interval.
    for (int i = 0; i < 102; ++i)
        Frame(1);
    EXPECT_EQ(250, screen.RepeatIntervalMs()) << "a check with no key held";
    screen.Exit();
}

TEST_F(HighScoreScreenTest, LettersWrapBothWays)
{
    race.qualifies = true;
    screen.Init();
    // The letter cycle is space, A to Z, wrapping: Left from a space or A gives Z, Right from Z
    // gives A.
    Check({Key::Left});
    EXPECT_EQ('Z', screen.Initials()[0]) << "a space steps back to Z";
    Check({Key::Right});
    EXPECT_EQ('A', screen.Initials()[0]) << "Z steps on to A";
    Check({Key::Left});
    EXPECT_EQ('Z', screen.Initials()[0]) << "A steps back to Z";
    Check({Key::Left});
    EXPECT_EQ('Y', screen.Initials()[0]);
    Check({Key::Return});
    Check({Key::Right});
    EXPECT_EQ('A', screen.Initials()[1]) << "a space steps on to A";
    screen.Exit();
}

TEST_F(HighScoreScreenTest, EnterAndRightHeldTogetherBothActInOneCheck)
{
    race.qualifies = true;
    screen.Init();
    // Return is handled first, moving the cursor to 1, then Right steps that new initial from a
    // space to A; the held arrow shortens the interval from 250 to 240.
    Check({Key::Return, Key::Right});
    EXPECT_EQ(1, screen.Cursor());
    EXPECT_EQ(' ', screen.Initials()[0]);
    EXPECT_EQ('A', screen.Initials()[1]) << "Enter moved on first, then Right stepped";
    EXPECT_EQ(240, screen.RepeatIntervalMs()) << "the arrow counts as held";
    screen.Exit();
}

TEST_F(HighScoreScreenTest, AtEndArrowsChangeNothingAndBackspaceGoesBackKeepingTheInitial)
{
    race.qualifies = true;
    screen.Init();
    // Right gives A, Return, two Rights give B, Return, Left gives Z, Return; the cursor ends at 3
    // on "END".
    for (int key : {Key::Right, Key::Return, Key::Right, Key::Right, Key::Return, Key::Left, Key::Return})
        Check({key});
    ASSERT_EQ(3, screen.Cursor());
    EXPECT_EQ("ABZ", InitialsShown());
    Check({Key::Left});
    Check({Key::Right});
    EXPECT_EQ("ABZ", InitialsShown());
    EXPECT_NE(nullptr, graphics.FindText("END"));
    // Backspace steps back to the third initial, whose cursor is at 364 + 2 * 30 = 424.
    Check({Key::Backspace});
    EXPECT_EQ(2, screen.Cursor());
    EXPECT_EQ("ABZ", InitialsShown()) << "Backspace moves back without clearing";
    EXPECT_EQ(424, graphics.FindText("_")->x);
    screen.Exit();
}

TEST_F(HighScoreScreenTest, EnteringAddsTheScoresShowsThemInYellowThenEnterLeaves)
{
    // Qualifies, laps 59000, 90000 and 60000, won in 209000 ms.
    race = {true, {59000, 90000, 60000}, true, 209000};
    screen.Init();
    // Right gives A; Left from a space gives Z; two Rights give B: "AZB".
    for (int key : {Key::Right, Key::Return, Key::Left, Key::Return, Key::Right, Key::Right, Key::Return})
        Check({key});
    EXPECT_EQ("AZB", InitialsShown());
    EXPECT_TRUE(screen.Entering());
    // Return on "END" adds the scores and shows the tables in the same frame, still returning -1.
    EXPECT_EQ(-1, Check({Key::Return}));
    EXPECT_FALSE(screen.Entering());
    EXPECT_FALSE(race.qualifies) << "this race's scores are in: it is not entered again";

    // The same frame shows the tables.
    const int font = FontIndex("Courier", 48);
    const RecordedText* press = graphics.FindText("Press Enter to Continue");
    ASSERT_NE(nullptr, press);
    EXPECT_EQ(180, press->x);
    EXPECT_EQ(550, press->y);
    const RecordedText* racers = graphics.FindText("Top Racers");
    const RecordedText* laps = graphics.FindText("Top Laps");
    ASSERT_TRUE(racers && laps);
    EXPECT_EQ(86, racers->x);
    EXPECT_EQ(120, racers->y);
    EXPECT_EQ(472, laps->x);
    EXPECT_EQ(120, laps->y);

    // Top racers: AZB first in 00:03:29, yellow; lines at x = 266 - 18 * 15.
    // Top laps: AZB at places 1 and 3 (59000, 60000 above the old 60000).
    const char* raceLines[] = {"AZB    00:03:29", "RA0    00:06:00", "RA1    00:06:02"};
    const char* lapLines[] = {"AZB    00:00:59", "AZB    00:01:00", "LA0    00:01:00", "LA1    00:01:01"};
    std::vector<const RecordedText*> raceTexts, lapTexts;
    for (const RecordedText& text : graphics.Texts()) {
        EXPECT_EQ(font, text.font) << text.text;
        // A 15-character line at x -4 is a racer line; one at x 412 is a lap line.
        if (text.text.size() == 15 && text.x == -4)
            raceTexts.push_back(&text);
        if (text.text.size() == 15 && text.x == 412)
            lapTexts.push_back(&text);
    }
    ASSERT_EQ(10u, raceTexts.size());
    ASSERT_EQ(10u, lapTexts.size());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Table lines are 36 pixels apart, the first at y 156.
        EXPECT_EQ(156 + 36 * i, raceTexts[i]->y);
        EXPECT_EQ(156 + 36 * i, lapTexts[i]->y);
        EXPECT_EQ(i == 0 ? kTextYellow : kTextWhite, raceTexts[i]->color);
        // 59000 takes lap place 0 and 60000, tying LA0, goes above it at place 1; those two are
        // yellow.
        EXPECT_EQ(i < 2 ? kTextYellow : kTextWhite, lapTexts[i]->color);
        if (i < 3) {
            // 209000 ms is 3 min 29 s.
            EXPECT_EQ(raceLines[i], raceTexts[i]->text);
        }
        if (i < 4) {
            EXPECT_EQ(lapLines[i], lapTexts[i]->text);
        }
    }

    // Enter still held 200 ms later does nothing yet; past 250 ms it leaves.
    Press(Key::Return);
    // 200 ms after the frame that showed the tables is inside the 250 ms interval; 51 more passes
    // it.
    EXPECT_EQ(-1, Frame(200));
    EXPECT_EQ(2, Frame(51));
    Lift(Key::Return);
    screen.Exit();

    // Back on the screen (F9 in a later race): the tables, nothing entered twice.
    screen.Init();
    // The race's qualifies flag was cleared, so the screen opens on the tables.
    EXPECT_FALSE(screen.Entering());
    Check({Key::Return});
    // Had the scores been added again, another 59000 would have pushed LA0 below index 2.
    EXPECT_EQ(60000, scores.topLaps.Entry(2).timeMs);
    EXPECT_STREQ("LA0", scores.topLaps.Entry(2).initials.data());
    screen.Exit();
}

TEST_F(HighScoreScreenTest, WithoutAQualifyingRaceTheTablesShowAndEnterLeaves)
{
    screen.Init();
    EXPECT_EQ(-1, Frame(16));
    EXPECT_EQ(nullptr, graphics.FindText("Congratulations!"));
    EXPECT_NE(nullptr, graphics.FindText("Top Laps"));
    // "Press Enter to Continue", two titles and ten lines per table: 23 texts.
    EXPECT_EQ(23u, graphics.Texts().size());
    for (const RecordedText& text : graphics.Texts())
        EXPECT_EQ(kTextWhite, text.color) << text.text;
    // Left does nothing on the tables; Return leaves with 2.
    EXPECT_EQ(-1, Check({Key::Left}));
    EXPECT_EQ(2, Check({Key::Return}));
    screen.Exit();
}

// The initials and the tables worked with a pad: its events pushed into
// SDL's queue, taken by the event pump into the real input manager of an
// offscreen window, as the game's loop does.
class PadHighScoreScreenTest : public HighScoreScreenTest {
protected:
    void SetUp() override
    {
        // The base setup runs first for its fonts and tables, then a small window is opened and
        // the input manager started on it, with pad buttons read as keys.
        HighScoreScreenTest::SetUp();
        ASSERT_TRUE(GlWindowOpen("Vellomar test", 64, 48, false));
        ASSERT_TRUE(m_Input->InputInit(GlWindowHandle(), nullptr));
        m_Input->SetPadButtonsAsKeys(true);
    }
    void TearDown() override
    {
        // Keys are let go before the window is closed.
        HighScoreScreenTest::TearDown();
        GlWindowClose();
    }
    // The button held for one frame after the slowest repeat interval, then let go.
    int CheckPad(PadButton button)
    {
        // The button is pushed into SDL's queue and pumped into the input manager before the frame
        // reads it.
        PushPadButton(button, true);
        PumpEvents();
        const int next = Frame(300);
        PushPadButton(button, false);
        PumpEvents();
        return next;
    }
};

TEST_F(PadHighScoreScreenTest, TheDpadChangesTheLettersAMovesOnXGoesBackAndALeavesTheTables)
{
    race = {true, {59000, 90000, 60000}, true, 209000};
    screen.Init();
    for (PadButton button : {PadButton::DpadRight, PadButton::A, PadButton::DpadLeft, PadButton::A,
                             PadButton::DpadRight, PadButton::DpadRight, PadButton::A})
        CheckPad(button);
    EXPECT_EQ("AZB", InitialsShown());
    EXPECT_EQ(3, screen.Cursor());
    // X moves the cursor back one, as Backspace does.
    CheckPad(PadButton::X);
    EXPECT_EQ(2, screen.Cursor());
    CheckPad(PadButton::A);
    // The first A moves from the third initial to "END"; the second adds the scores and shows the
    // tables.
    EXPECT_EQ(-1, CheckPad(PadButton::A));
    EXPECT_FALSE(screen.Entering());
    EXPECT_STREQ("AZB", scores.topRaces.Entry(0).initials.data());
    EXPECT_EQ(2, CheckPad(PadButton::A)) << "A leaves the tables for the menu";
    screen.Exit();
}
