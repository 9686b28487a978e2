/*
 * Drives RaceManager through RaceFixture, where each Frame clears the recorded texts, advances the
 * fake clock and runs one manager update. Racers are placed by hand at length fractions of the
 * circular track. The tests trace the four-second countdown and delayed events measured in
 * unpaused race time. They also cover lap counting in both directions, placing by laps plus
 * fraction, the results screen's texts and positions, top-lap qualifying, racers with lost
 * positions, and the race clock line. Most expectations are worked through exact frame lengths, so
 * changing a frame length changes the expected numbers.
 */
#include "race_fixture.h"

#include "scores/time_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RaceManagerTest : RaceFixture, testing::Test {};

// The countdown starts at 4000 ms, and the digit shown is the whole seconds left. So 3984 ms shows
// "3", 2999 shows "2", 1999 shows "1", and both 999 and 0 show "GO!".
TEST_F(RaceManagerTest, CountdownShowsThreeTwoOneGoThenTheRaceRuns)
{
    values.lapCount = 1;
    AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    struct Case {
        double frameMs;
        const char* shown;      // text at the screen centre, or null
        double countdownAfter;  // ms
    };
    const Case frames[] = {
        {16.0, "3", 3984.0},   {985.0, "2", 2999.0}, {1000.0, "1", 1999.0},
        {1000.0, "GO!", 999.0}, {999.0, "GO!", 0.0}, // lands exactly on 0
        {16.0, nullptr, 0.0},                      // ... and the race runs
    };
    for (const Case& c : frames) {
        Frame(c.frameMs);
        EXPECT_DOUBLE_EQ(manager.countdown, c.countdownAfter) << c.frameMs;
        if (c.shown) {
            const RecordedText* text = graphics.FindText(c.shown);
            ASSERT_NE(text, nullptr) << c.shown;
            EXPECT_EQ(text->font, kDisplayFont);
            EXPECT_EQ(text->y, 300);
            EXPECT_EQ(text->x, std::string(c.shown) == "GO!" ? 400 - 32 : 400);
        }
    }
    // Only the 16 ms frame after the countdown reached 0 counts as race time, and it gives one
    // simulation step.
    EXPECT_DOUBLE_EQ(manager.raceTime, 16.0); // timing started with the last frame
    EXPECT_EQ(manager.TakeSimulationSteps(), 1);
}

TEST_F(RaceManagerTest, ALongFrameAtTheEndOfTheCountdownShowsGoNeverANegativeNumber)
{
    AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    // A 5500 ms first frame overshoots the 4000 ms countdown by 1500 ms, so the countdown may end
    // below zero.
    Frame(5500.0);
    EXPECT_NE(graphics.FindText("GO!"), nullptr);
    EXPECT_EQ(graphics.FindText("-1"), nullptr);
    EXPECT_LE(manager.countdown, 0.0);
}

TEST_F(RaceManagerTest, DelayedEventsArriveAfterTheirUnpausedRaceTimeCountdownIncluded)
{
    AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    EventCounter boosts(EVENT_BOOST_END);
    EventCounter respawns(EVENT_RESPAWN);
    // Delays count from now in race time, countdown included; the two events are 100 ms apart.
    manager.PostDelayed(std::make_unique<BoostEndEvent>(0), 2000.0);
    manager.PostDelayed(std::make_unique<RespawnEvent>(0, 0.5, 0.0, 10.0), 2100.0);
    for (int i = 0; i < 20; ++i)
        Frame(100.0); // 2000 ms: not yet below 0
    EXPECT_EQ(boosts.count, 0);
    manager.Hud().ShowHelp(); // paused time does not count
    // With help shown the race is paused, so this 5000 ms frame leaves the countdown at 4000 -
    // 2000 = 2000.
    Frame(5000.0);
    EXPECT_EQ(boosts.count, 0);
    EXPECT_DOUBLE_EQ(manager.countdown, 2000.0);
    manager.Hud().HideHelp();
    // 2001 ms elapsed is past the 2000 ms delay, so an event fires only once elapsed time exceeds
    // its delay.
    Frame(1.0);
    EXPECT_EQ(boosts.count, 1);
    EXPECT_EQ(respawns.count, 0);
    // 2100 ms elapsed exactly equals the respawn delay, so it is still held; the next 1 ms
    // releases it.
    Frame(99.0);
    EXPECT_EQ(respawns.count, 0);
    Frame(1.0);
    EXPECT_EQ(respawns.count, 1);
}

TEST_F(RaceManagerTest, EventsPendingWhenARaceEndsNeverReachTheNextRace)
{
    AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    EventCounter respawns(EVENT_RESPAWN);
    manager.PostDelayed(std::make_unique<RespawnEvent>(0, 0.5, 0.0, 10.0), 2000.0);
    Frame(500.0);
    // Only 500 of the 2000 ms had passed, so the respawn is still pending when the race ends. The
    // next race then runs 5000 ms without it.
    manager.EndRace();
    StartRace();
    for (int i = 0; i < 10; ++i)
        Frame(500.0);
    EXPECT_EQ(respawns.count, 0);
}

TEST_F(RaceManagerTest, OneLapRaceEndsAtTheFirstForwardCrossingWithOneLapLineAndTheTotal)
{
    values.lapCount = 1;
    const int player = AddRacer(OBJECT_NUCLEAR_FALCON, true);
    const int rivals[] = {AddRacer(OBJECT_FIRE_FORCE, false), AddRacer(OBJECT_DIDO_REDEDO, false),
                          AddRacer(OBJECT_VIOLET_SPEEDSTER, false)};
    StartRace();
    RunCountdown();
    // Round the track in 20 frames of 500 ms; the rivals stay behind.
    for (int i = 1; i <= 19; ++i) {
        // The player gains 0.05 of the track a frame and the rivals gain 0.04, 0.03 and 0.02, so
        // the places come out 1 to 4 in that order.
        MoveTo(player, i * 0.05);
        for (int k = 0; k < 3; ++k)
            MoveTo(rivals[k], i * (0.04 - 0.01 * k));
        EXPECT_TRUE(Frame(500.0)) << i;
    }
    EXPECT_EQ(RacerOf(player).place, 1);
    EXPECT_EQ(RacerOf(rivals[0]).place, 2);
    EXPECT_EQ(RacerOf(rivals[2]).place, 4);
    EXPECT_NE(graphics.FindText("100"), nullptr); // the player's health on the HUD
    // Going from 0.95 to 0.01 crosses the line forwards, which completes the one lap, and this
    // frame's update returns false.
    MoveTo(player, 0.01);
    EXPECT_FALSE(Frame(500.0));
    EXPECT_FALSE(manager.timing);
    EXPECT_EQ(RacerOf(player).laps, 1);
    ASSERT_NE(RacerOf(player).agent, nullptr); // a driver takes over
    // The lap holds the finishing frame; the race time stops before it.
    EXPECT_DOUBLE_EQ(manager.lapTimes[0][0], 20 * 500.0);
    EXPECT_DOUBLE_EQ(manager.raceTime, 19 * 500.0);

    const RecordedText* win = graphics.FindText("YOU WIN!!");
    ASSERT_NE(win, nullptr);
    // The result line is 80 px left of centre at y 100. The lap lines start 32 px lower (196), and
    // each lap line's x moves left by 8 px per character of the time, starting 32 px left of
    // centre.
    EXPECT_EQ(win->x, 400 - 80);
    EXPECT_EQ(win->y, 100);
    ASSERT_NE(graphics.FindText("RACE TIMES"), nullptr);
    const std::string lapTime = FormatTime(10000.0, false);
    const RecordedText* lap = graphics.FindText("Lap 1: " + lapTime);
    ASSERT_NE(lap, nullptr);
    EXPECT_EQ(lap->y, 100 + 64 + 32);
    EXPECT_EQ(lap->x, 400 - 32 - 8 * static_cast<int>(lapTime.size()));
    EXPECT_EQ(graphics.FindText("Lap 2: " + lapTime), nullptr);
    const RecordedText* total = graphics.FindText("Total: " + FormatTime(9500.0, false));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->y, 100 + 64 + 64);
    const RecordedText* press = graphics.FindText("Press ESC to go to Menu");
    ASSERT_NE(press, nullptr);
    // The total is at y 228, and the ESC prompt is 96 px below it at 324.
    EXPECT_EQ(press->y, total->y + 96);
    EXPECT_TRUE(manager.playerWon);

    // The race goes on behind the results; times and places stay frozen.
    MoveTo(player, 0.2);
    EXPECT_FALSE(Frame(500.0));
    EXPECT_DOUBLE_EQ(manager.raceTime, 19 * 500.0);
    EXPECT_EQ(RacerOf(player).laps, 1);
}

// Trace of the path: 0.95 to 0.02 crosses forwards (laps 1). 0.02 to 0.97 crosses back (laps 0,
// highestLap stays 1). 0.97 to 0.03 only restores laps 1, because the lap is counted as reached
// once, by highestLap. 0.96 to 0.01 completes lap 2.
TEST_F(RaceManagerTest, BackwardsOverTheLineLowersLapsAndTheLapIsNotRecordedTwice)
{
    values.lapCount = 3;
    const int player = AddRacer(OBJECT_DIDO_REDEDO, true);
    StartRace();
    RunCountdown();
    const double path[] = {0.3, 0.6, 0.95, 0.02,  // lap 1 done
                           0.97,                   // back over the line
                           0.03,                   // forwards again
                           0.5, 0.96, 0.01};       // lap 2 done
    const int lapsAfter[] = {0, 0, 0, 1, 0, 1, 1, 1, 2};
    const int highestAfter[] = {0, 0, 0, 1, 1, 1, 1, 1, 2};
    for (size_t i = 0; i < std::size(path); ++i) {
        MoveTo(player, path[i]);
        Frame(1000.0);
        EXPECT_EQ(RacerOf(player).laps, lapsAfter[i]) << i;
        EXPECT_EQ(RacerOf(player).highestLap, highestAfter[i]) << i;
    }
    // Lap 1 lasted four frames; lap 2 the other five.
    EXPECT_EQ(manager.bestLaps[0], 0);
    EXPECT_EQ(manager.bestLaps[1], 1);
    EXPECT_EQ(manager.bestLaps[2], -1);
    EXPECT_DOUBLE_EQ(manager.lapTimes[0][0], 4000.0);
    EXPECT_DOUBLE_EQ(manager.lapTimes[0][1], 5000.0);
}

TEST_F(RaceManagerTest, FinishingBehindARivalAheadOnLapsPlusFractionLoses)
{
    values.lapCount = 1;
    const int rival = AddRacer(OBJECT_FIRE_FORCE, false);
    const int player = AddRacer(OBJECT_VIOLET_SPEEDSTER, true);
    StartRace();
    RunCountdown();
    MoveTo(rival, 0.5);
    MoveTo(player, 0.5);
    Frame(1000.0);
    MoveTo(rival, 0.97);
    MoveTo(player, 0.96);
    Frame(1000.0);
    // The rival now stands at 1 lap plus 0.02 and the player at 0 laps plus 0.97.
    MoveTo(rival, 0.02); // the rival crosses first ...
    MoveTo(player, 0.97);
    Frame(1000.0);
    EXPECT_EQ(RacerOf(rival).place, 3);
    MoveTo(rival, 0.1);
    // At the player's finish the rival has 1.1 against the player's 1.01, so the player is behind
    // and loses.
    MoveTo(player, 0.01); // ... and is still ahead when the player does
    EXPECT_FALSE(Frame(1000.0));
    EXPECT_EQ(RacerOf(player).place, 4);
    EXPECT_NE(graphics.FindText("YOU LOSE!"), nullptr);
    EXPECT_EQ(graphics.FindText("YOU WIN!!"), nullptr);
    EXPECT_FALSE(manager.playerWon);
}

TEST_F(RaceManagerTest, ALosingPlayerQualifiesWithALapFasterThanTheTenthTopLap)
{
    manager.Scores().Load(random, "/nonexistent/topRaces.txt", "/nonexistent/topLaps.txt"); // generated tables
    values.lapCount = 1;
    const int rival = AddRacer(OBJECT_FIRE_FORCE, false);
    const int player = AddRacer(OBJECT_VIOLET_SPEEDSTER, true);
    StartRace();
    RunCountdown();
    MoveTo(rival, 0.5);
    MoveTo(player, 0.5);
    // Race time is counted from the countdown's exact end at 0. These frames give a lap of 10000 +
    // 10000 + 20000 = 40000 ms.
    Frame(10000.0);
    MoveTo(player, 0.95);
    Frame(10000.0);
    MoveTo(rival, 0.5);
    MoveTo(player, 0.01);
    RacerOf(rival).laps = 2; // lapped the player: far ahead
    EXPECT_FALSE(Frame(20000.0));
    EXPECT_FALSE(manager.playerWon);
    EXPECT_TRUE(manager.Qualifies()); // a 40 s lap beats the generated tenth (71.7 s)
    EXPECT_EQ(manager.playerLaps, 1);
    const FinishedRace& race = manager.LatestRace();
    EXPECT_TRUE(race.qualifies);
    ASSERT_EQ(race.lapTimesMs.size(), 1u);
    EXPECT_DOUBLE_EQ(race.lapTimesMs[0], 40000.0);
    EXPECT_FALSE(race.playerWon);

    // A lap slower than every top lap does not qualify.
    manager.EndRace();
    StartRace();
    // The racer objects are reused from the first race, so the test sets the player's lap state
    // back to zero by hand before driving again.
    RacerOf(player).laps = RacerOf(player).highestLap = 0;
    RacerOf(player).previousLengthFraction = 0;
    RunCountdown();
    MoveTo(player, 0.5);
    Frame(60000.0);
    MoveTo(player, 0.95);
    Frame(1000.0);
    MoveTo(player, 0.01);
    // This lap is 60000 + 1000 + 20000 = 81000 ms, which is slower than the generated tenth top
    // lap of 71.7 s.
    Frame(20000.0);
    EXPECT_FALSE(manager.Qualifies());
}

TEST_F(RaceManagerTest, APlayerWhosePositionIsLostEndsTheRaceAComputerRacerStopsItsDriver)
{
    EventCounter raceEnds(EVENT_RACE_END);
    const int rival = AddRacer(OBJECT_FIRE_FORCE, false);
    const int player = AddRacer(OBJECT_VIOLET_SPEEDSTER, true);
    StartRace();
    RunCountdown();
    // A NaN position cannot be located on the track. For a computer racer this only stops its
    // driver, and the race goes on.
    RacerOf(rival).body->position = {std::nan(""), 0.0, 0.0};
    MoveTo(player, 0.1);
    EXPECT_TRUE(Frame(16.0));
    EXPECT_FALSE(RacerOf(rival).agent->active);
    EXPECT_EQ(raceEnds.count, 0);
    RacerOf(player).body->position = {std::nan(""), 0.0, 0.0};
    // For the player, a lost position ends the race. EVENT_RACE_END is broadcast on this frame and
    // not on later ones.
    EXPECT_FALSE(Frame(16.0));
    EXPECT_EQ(raceEnds.count, 1);
    EXPECT_FALSE(Frame(16.0));
    EXPECT_EQ(raceEnds.count, 1); // said once
}

TEST_F(RaceManagerTest, ARacerOnAHugeCoarseTrackIsStillLocatedAndLapsCount)
{
    // Three control points 10 000 000 units out: the curve bulges millions
    // of units away from the control polygon Locate measures against, yet
    // every racer on it is on the track.
    track.Clear();
    for (int i = 0; i < 3; ++i) {
        const double a = 2.0 * std::numbers::pi * i / 3.0;
        track.AddPoint({1.0e7 * std::cos(a), 0.0, 1.0e7 * std::sin(a)});
    }
    values.lapCount = 1;
    EventCounter raceEnds(EVENT_RACE_END);
    const int player = AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    RunCountdown();
    double farthest = 0.0;
    for (int i = 1; i <= 20; ++i) {
        // The twentieth frame moves from 0.95 to 0.01 and crosses the line, so the lap counts even
        // though Locate reports the racer millions of units off the control polygon.
        MoveTo(player, i < 20 ? i * 0.05 : 0.01);
        double u = 0.0;
        farthest = std::max(farthest, track.Locate(RacerOf(player).body->position, u));
        Frame(500.0);
    }
    EXPECT_GT(farthest, 1.0e6);
    EXPECT_EQ(raceEnds.count, 0);
    EXPECT_EQ(RacerOf(player).laps, 1);
}

TEST_F(RaceManagerTest, RaceClockLineShowsTimeWithMillisecondsAndLapsNeverBelowZero)
{
    values.lapCount = 3;
    const int player = AddRacer(OBJECT_FIRE_FORCE, true);
    StartRace();
    // Four 1000 ms frames end the countdown exactly at 0, so the next frame's 1234.5 ms is all
    // race time.
    RunCountdown(1000.0);
    MoveTo(player, 0.1);
    Frame(1234.5);
    graphics.ClearTexts();
    manager.DrawRaceClock();
    const RecordedText* time = graphics.FindText("Time: " + FormatTime(1234.5, true));
    ASSERT_NE(time, nullptr);
    // The time line sits 100 px left of centre at y 20, and the laps line sits 200 px from the
    // right edge.
    EXPECT_EQ(time->x, 400 - 100);
    EXPECT_EQ(time->y, 20);
    const RecordedText* laps = graphics.FindText("Laps: 0 / 3");
    ASSERT_NE(laps, nullptr);
    EXPECT_EQ(laps->x, 800 - 200);

    // A hair behind the line before having driven (as a racer left on the
    // start line can be located): laps -1 is kept for the lap rule, shown as 0.
    MoveTo(player, 0.001);
    Frame(100.0);
    // Going from 0.001 to 0.999 crosses the line backwards before any lap, which leaves laps at
    // -1.
    MoveTo(player, 0.999);
    Frame(100.0);
    ASSERT_EQ(RacerOf(player).laps, -1);
    graphics.ClearTexts();
    manager.DrawRaceClock();
    EXPECT_NE(graphics.FindText("Laps: 0 / 3"), nullptr);

    // Once the race has ended, DrawRaceClock draws nothing at all.
    manager.EndRace();
    graphics.ClearTexts();
    manager.DrawRaceClock();
    EXPECT_TRUE(graphics.Texts().empty());
}

} // namespace
