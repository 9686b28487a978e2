#pragma once
// DemoRace: a race that plays itself (Vellomar --demo). All four racers are
// under computer drivers, the player's racer too, and the chase camera
// follows that racer, the first of the line-up. The race clock advances by
// exactly one physics step for every drawn frame, whatever the frame really
// took, so a demo with a seed repeats exactly (the same pickups, the same
// drivers, the same results) on any machine at any frame rate.
//
// The race manager given to a demo must run on DemoRace::ClockNs; the demo
// owns the race state (SM_Race) and runs it without the menu or the other
// application states.
#include "race/race_manager.h"
#include "race/sm_race.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DemoOptions {
    int laps = 3;                 // laps to race, kMinLaps..kMaxLaps
    std::optional<unsigned> seed; // seeds the pickups and the drivers; the clock in seconds when empty
    int seconds = 0;              // race-clock seconds (countdown included) after which the demo ends; 0: no limit
};

class DemoRace {
public:
    // The racer the camera follows: the first racer of the line-up.
    static constexpr int kFollowedRacer = OBJECT_DIDO_REDEDO;

    // Not owning: services, input, manager and values must outlive the demo.
    // race gives the track, the objects folder and the track graphics; its
    // pickup seed and driver choice are the demo's own.
    DemoRace(GameServices& services, const InputManager& input, RaceManager& manager, RaceValues& values,
             const DemoOptions& demo, RaceOptions race = RaceOptions{});
    ~DemoRace();
    DemoRace(const DemoRace&) = delete;
    DemoRace& operator=(const DemoRace&) = delete;

    // Seeds the game's generator, sets the racer and the laps in the race
    // values and builds the race. false when it cannot be raced (the race
    // state has told why).
    bool Start();
    // One drawn frame: the clock moves one physics step, then the race state
    // runs its frame. false once the demo is over: the followed racer has
    // finished (or left the track), the time limit is reached, or Escape or
    // F9 was released.
    bool Frame();
    // One line per racer, in place order (ties in line-up order):
    // "<name>: place <p>, laps <n>, best lap <hh:mm:ss:mmm>" ("best lap none"
    // before a completed lap). Valid between Start and Stop.
    std::vector<std::string> ResultLines() const;
    // Tears the race down (also done by the destructor).
    void Stop();

    // Laps the followed racer has completed (0 when there is no race).
    int FollowedLaps();
    // Race-clock time since Start, ms.
    double ElapsedMs() const { return m_ElapsedMs; }
    SM_Race& Race() { return m_Race; }

    // The clock a demo's race manager runs on, in nanoseconds: it moves only
    // when a demo's Frame moves it.
    static int64_t ClockNs();

private:
    RaceManager& m_Manager;
    RaceValues& m_Values;
    GameRandom& m_Random;
    DemoOptions m_Demo;
    unsigned m_Seed; // the given seed, or the clock's at construction
    SM_Race m_Race;
    double m_ElapsedMs = 0;
    bool m_Started = false;
};

// The result line of one racer, as ResultLines writes it.
std::string DemoResultLine(const RacerStanding& standing);
