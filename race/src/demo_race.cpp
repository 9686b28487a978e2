/*
 * Runs one race state with a clock that moves by a fixed physics step for each frame. The seed is
 * fixed when the demo is built and is applied twice: to the pickup placement through the race
 * options, and to the game's generator in Start. Start must come before Frame, and Frame returns
 * false until Start has built a race that can run. Stop, which the destructor also calls, exits
 * the race only once.
 */
#include "race/demo_race.h"

#include "game/game_object.h"
#include "physics/physics_constants.h"
#include "race/race_values.h"
#include "scores/time_format.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// One physics step of race time, the clock's move per drawn frame.
constexpr int64_t kFrameNs = static_cast<int64_t>(kPhysicsStep * 1.0e9 + 0.5);

// The demo clock's reading: only DemoRace::Frame moves it.
int64_t g_DemoClockNs = 0;

RaceOptions DemoRaceOptions(RaceOptions race, unsigned seed)
{
    race.pickupSeed = [seed] { return seed; };
    race.computerDrivesPlayer = true;
    return race;
}

unsigned ChooseSeed(const DemoOptions& demo)
{
    // Without a seed the wall clock in seconds is used, so two unseeded demos started in the same
    // second get the same race.
    return demo.seed ? *demo.seed : static_cast<unsigned>(std::time(nullptr));
}

} // namespace

int64_t DemoRace::ClockNs() { return g_DemoClockNs; }

DemoRace::DemoRace(GameServices& services, const InputManager& input, RaceManager& manager, RaceValues& values,
                   const DemoOptions& demo, RaceOptions race)
    : m_Manager(manager), m_Values(values), m_Random(services.random), m_Demo(demo), m_Seed(ChooseSeed(demo)),
      m_Race(services, input, manager, values, DemoRaceOptions(std::move(race), m_Seed))
{
}

DemoRace::~DemoRace() { Stop(); }

bool DemoRace::Start()
{
    // The generator is seeded, and the racer and lap count are written, before Init because the
    // race state reads them while it builds the race.
    m_Random.Seed(m_Seed);
    m_Values.selectedRacer = kFollowedRacer;
    m_Values.lapCount = std::clamp(m_Demo.laps, kMinLaps, kMaxLaps);
    m_ElapsedMs = 0;
    m_Started = true;
    m_Race.Init();
    return m_Race.Ready();
}

bool DemoRace::Frame()
{
    if (!m_Started || !m_Race.Ready())
        return false;
    g_DemoClockNs += kFrameNs;
    m_ElapsedMs += kFrameNs * 1.0e-6;
    if (m_Race.Update() >= 0)
        return false; // Escape or F9: the demo ends where it stands
    if (m_Values.raceOver)
        return false;
    // With --seconds 10, frame 599 has run about 9983.3 ms and continues. Frame 600 reaches about
    // 10000.0002 ms and ends the demo.
    return m_Demo.seconds <= 0 || m_ElapsedMs < m_Demo.seconds * 1000.0;
}

std::vector<std::string> DemoRace::ResultLines() const
{
    std::vector<RacerStanding> standings = m_Manager.Standings();
    // The sort is stable, so racers with the same place keep the database order that Standings
    // returns.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const RacerStanding& a, const RacerStanding& b) { return a.place < b.place; });
    std::vector<std::string> lines;
    for (const RacerStanding& standing : standings)
        lines.push_back(DemoResultLine(standing));
    return lines;
}

int DemoRace::FollowedLaps()
{
    if (!m_Started || !m_Race.Ready())
        return 0;
    const GameObject* object = m_Race.Database().Lookup(static_cast<unsigned>(m_Values.playerIndex));
    return object && object->IsRacer() ? static_cast<const Racer*>(object)->laps : 0;
}

void DemoRace::Stop()
{
    if (!m_Started)
        return;
    // m_Started is cleared after Exit, so a second Stop, or the destructor after Stop, does
    // nothing.
    m_Race.Exit();
    m_Started = false;
}

std::string DemoResultLine(const RacerStanding& standing)
{
    const std::string best = standing.bestLapMs < 0 ? "none" : FormatTime(standing.bestLapMs, true);
    return standing.name + ": place " + std::to_string(standing.place) + ", laps " + std::to_string(standing.laps) +
           ", best lap " + best;
}
