#pragma once
// RaceManager: the bookkeeping of races, alive for the whole program run.
// Within a race it runs the countdown (3, 2, 1, "GO!", the simulation frozen
// until it ends), the race and lap times, laps and places of every racer, the
// finish (the player's racer is handed to a computer driver and the race goes
// on behind the results), the queue of delayed events, the results text and
// the HUD. Across races it holds the high-score tables and the record of the
// latest finished race that the high-score screen reads.
//
// Clocks: every race time comes from the race timer, measured once per race
// frame (Update) on the clock given at construction; the countdown, delayed
// events, lap and race times and the simulation steps all use that one
// measurement, and none of them runs while the help overlay is shown.
#include "core/timer.h"
#include "game/delayed_event_poster.h"
#include "race/delayed_events.h"
#include "race/race_hud.h"
#include "race/race_values.h"
#include "race/simulation_steps.h"
#include "scores/finished_race.h"
#include "scores/high_scores.h"

#include <string>
#include <vector>

class AIManager;
class GameGraphics;
class GameRandom;
class ObjectDatabase;
class Racer;
class Spline;

// Countdown at the start of a race, ms: "3", "2", "1" and "GO!" about a second each.
inline constexpr double kCountdownMs = 4000.0;
// Racer slots with recorded lap times, and laps recorded per slot.
inline constexpr int kRacerSlots = 4;
inline constexpr int kRecordedLaps = 99;
// Fastest laps of the player kept for the results.
inline constexpr int kBestLaps = 10;
// A change of track fraction beyond this between two frames is a crossing
// of the start line: forwards from near 1 to near 0, backwards the other way.
// It is 0.9 rounded to 32 bits (0.89999997...), the value lap counting and
// its tests are tuned to.
inline constexpr double kLapCrossing = static_cast<double>(0.9f);

// Score files the race manager reads its tables from at construction and
// writes them to at destruction (data-file paths). Empty names keep the
// tables in memory only.
// Where one racer of the race in progress stands.
struct RacerStanding {
    std::string name;       // display name
    int place = 4;          // 1 to 4
    int laps = 0;           // laps completed (the race clock line's count)
    double bestLapMs = -1;  // fastest recorded lap, ms; negative before a lap is completed
};

struct RaceScoreFiles {
    std::string races = kTopRacesFile;
    std::string laps = kTopLapsFile;
};

class RaceManager : public DelayedEventPoster {
public:
    // graphics, values and random must outlive the manager; random fills
    // generated tables. clock drives the race timer (tests pass their own).
    RaceManager(GameGraphics& graphics, RaceValues& values, GameRandom& random, RaceScoreFiles files = RaceScoreFiles{},
                Timer::Clock clock = Timer::SteadyClockNs);
    // Writes both score tables (atomically; a file that cannot be written
    // keeps its old content).
    ~RaceManager() override;

    // --- The race in progress ----------------------------------------------
    // A race begins: the manager reads its racers from database, locates
    // them on centreLine and gives the player's racer a driver from
    // aiManager at the finish. All three must outlive the race (EndRace).
    void BeginRace(ObjectDatabase& database, const Spline& centreLine, AIManager& aiManager);
    // The race has ended: pending delayed events are dropped (their object
    // ids mean nothing in the next race) and the race is forgotten.
    void EndRace();
    // Race time 0, lap times 0, timing on, the race timer restarted, the
    // countdown at 4000 ms, no best laps, no new-entry marks in the tables.
    void Reset();

    // One race frame (after the simulation of SM_Race): measures the frame,
    // counts delayed events down, runs the countdown or locates every racer
    // (laps, places, lap times, HUD), then advances the race time. Returns
    // whether timing still runs; once it does not, the results are drawn.
    bool Update();
    // Laps, crossing, finish and place of one racer with database id index.
    void UpdateRacer(Racer& racer, int index);

    // DelayedEventPoster: the event is broadcast once delayMs of unpaused
    // race time have passed, within the current race only.
    void PostDelayed(std::unique_ptr<Event> event, double delayMs) override;

    // Physics steps the coming race frame runs (see simulation_steps.h).
    int TakeSimulationSteps() { return m_Steps.TakeSteps(); }

    // The qualification test when the player leaves the results: fills the
    // finished race (the player's completed laps, win, race time) and its
    // qualifies flag, and returns that flag.
    bool Qualifies();

    // Every racer of the race in progress, in database order (empty between
    // races). Lap times are those recorded while timing ran.
    std::vector<RacerStanding> Standings() const;

    // The race clock line ("Time: %s" with milliseconds, "Laps: %i / %i"),
    // drawn while a race runs and its player's racer exists; the program
    // calls it every frame between EVENT_RACE_START and EVENT_RACE_END.
    void DrawRaceClock();

    RaceHud& Hud() { return m_Hud; }
    HighScores& Scores() { return m_Scores; }
    FinishedRace& LatestRace() { return m_LatestRace; }

    // --- State (read by the race state, the HUD and tests) ------------------
    double lapTimes[kRacerSlots][kRecordedLaps] = {}; // ms per racer slot and lap (0 = first lap)
    int bestLaps[kBestLaps];                          // player's lap indices, fastest first; -1 empty
    double raceTime = 0;     // ms since the countdown ended, while timing
    bool timing = false;     // from Reset until the player finishes or leaves the track
    double countdown = 0;    // ms left before the start; the race runs once it is at or below 0
    bool playerWon = false;  // "YOU WIN!!" was shown
    int playerLaps = 0;      // the player's highest lap, copied by Qualifies
    int displayFont = kDisplayFont;

private:
    void DrawCountdown();
    void DrawResults();
    // Enters the player's lap `lap` (index) into the best laps.
    void EnterBestLap(int lap);
    // The player's racer, or null.
    Racer* PlayerRacer();

    GameGraphics& m_Graphics;
    RaceValues& m_Values;
    RaceHud m_Hud;
    Timer m_RaceTimer;
    DelayedEvents m_Delayed;
    SimulationSteps m_Steps;
    HighScores m_Scores;
    FinishedRace m_LatestRace;
    RaceScoreFiles m_Files;

    int m_PlayerSlot = -1; // the player's racer slot in the race, found by Update
    ObjectDatabase* m_pDatabase = nullptr; // the race in progress; null between races
    const Spline* m_pCentreLine = nullptr;
    AIManager* m_pAIManager = nullptr;
};
