/*
 * Times a race, counts each racer's laps, ranks the racers and draws the countdown, clock and
 * results for racers held in an object database. It also keeps a score table that is loaded and
 * saved across races. The owner calls BeginRace to lend it the database, centre line and AI
 * manager, then Reset to zero the timing, then Update once per frame; EndRace drops those pointers
 * and any pending delayed events. Each frame after the countdown, Update adds the frame's time to
 * every bodied racer's current lap slot and locates the racer on the centre line to count laps and
 * places. Lap slots are handed out in database order to racers with a body, and Standings and the
 * player's results read the rows in that same order.
 */
#include "race/race_manager.h"

#include "core/event_system.h"
#include "core/file_path.h"
#include "game/ai_manager.h"
#include "game/game_graphics.h"
#include "game/game_object.h"
#include "game/object_database.h"
#include "physics/rigid_body.h"
#include "scores/time_format.h"
#include "track/spline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Locate finds a racer on the track within this distance of the centre
// line's control polygon, or the track is longer than this and then within
// its length (a racer hangs within the tube, so it is never near that far).
constexpr double kLocateLimit = 1000000.0;

// Writes one int through the format into a 64-character buffer; snprintf cuts off longer text
// rather than overrunning it.
std::string Format(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A racer's distance from the control polygon that means it is on the track:
// a finite number no larger than the limit or, on a track longer than the
// limit, its length. Only a racer whose position is lost (not a number)
// fails on an ordinary track.
bool OnTrack(double distance, double u, const Spline& centreLine)
{
    // A negative distance is how UpdateRacer reports a racer it could not locate at all (no centre
    // line or no body gives -1.0), so that case fails here along with a lost, non-finite position.
    if (!std::isfinite(distance) || !std::isfinite(u) || distance < 0.0)
        return false;
    // For example, on a track 300 long the limit is 1000000, while on a track 2000000 long the
    // limit is that length.
    return distance <= std::max(kLocateLimit, centreLine.GetLength());
}

} // namespace

// The score table is read only when both file paths are given; with either path empty, as the demo
// world passes, nothing is read here and nothing is written by the destructor.
RaceManager::RaceManager(GameGraphics& graphics, RaceValues& values, GameRandom& random, RaceScoreFiles files,
                         Timer::Clock clock)
    : m_Graphics(graphics), m_Values(values), m_Hud(graphics), m_RaceTimer(clock), m_Files(std::move(files))
{
    // -1 marks an empty best-lap entry, and EnterBestLap fills the first one it finds.
    std::fill(std::begin(bestLaps), std::end(bestLaps), -1);
    if (!m_Files.races.empty() && !m_Files.laps.empty())
        m_Scores.Load(random, m_Files.races, m_Files.laps);
}

// Saves under the same condition the constructor loads, so a manager built without score files
// never writes any.
RaceManager::~RaceManager()
{
    if (!m_Files.races.empty() && !m_Files.laps.empty())
        m_Scores.Save(m_Files.races, m_Files.laps);
}

// The pointers are borrowed, not owned: the caller keeps the database, centre line and AI manager
// alive until EndRace. Until then Update only counts down and PlayerRacer returns null.
void RaceManager::BeginRace(ObjectDatabase& database, const Spline& centreLine, AIManager& aiManager)
{
    m_pDatabase = &database;
    m_pCentreLine = &centreLine;
    m_pAIManager = &aiManager;
}

void RaceManager::EndRace()
{
    // Dropping pending events here stops a boost end or respawn posted in this race from arriving
    // in the next one.
    m_Delayed.Clear();
    m_Hud.Unload();
    m_pDatabase = nullptr;
    m_pCentreLine = nullptr;
    m_pAIManager = nullptr;
}

void RaceManager::Reset()
{
    raceTime = 0;
    for (auto& slot : lapTimes)
        std::fill(std::begin(slot), std::end(slot), 0.0);
    timing = true;
    // Reading the timer here makes the next Update's elapsed time start from this moment, so time
    // spent building the race is not counted as race time.
    m_RaceTimer.Update();
    countdown = kCountdownMs;
    std::fill(std::begin(bestLaps), std::end(bestLaps), -1);
    m_Scores.ClearNewFlags();
    // Clears the simulation time owed from frames before this race.
    m_Steps.Reset();
    playerWon = false;
}

void RaceManager::PostDelayed(std::unique_ptr<Event> event, double delayMs)
{
    m_Delayed.PostDelayed(std::move(event), delayMs);
}

// Returns null outside a race, or when the player index does not name a racer.
Racer* RaceManager::PlayerRacer()
{
    if (!m_pDatabase)
        return nullptr;
    GameObject* object = m_pDatabase->Lookup(static_cast<unsigned>(m_Values.playerIndex));
    return object && object->IsRacer() ? static_cast<Racer*>(object) : nullptr;
}

// Returns true while timing runs. On the frame timing has stopped it draws the results and returns
// false. The timer is read even while the help overlay is up, so time spent paused is discarded
// and never reaches the lap clock, the countdown or the delayed events.
bool RaceManager::Update()
{
    m_RaceTimer.Update();
    const double d = m_RaceTimer.elapsedMs;
    if (m_Hud.HelpShown())
        return timing;

    EventSystem* events = EventSystem::Acquire();
    // Delayed events count down during the countdown too, using the same frame time.
    m_Delayed.Update(d, events);
    EventSystem::Release();

    // During the countdown no lap or race time accrues and no racer is located or ranked.
    if (countdown > 0.0) {
        countdown -= d;
        DrawCountdown();
    } else if (m_pDatabase) {
        // Banks the frame's time for the simulation to take its fixed steps from.
        m_Steps.AddTime(d);
        int slot = 0;
        const unsigned count = m_pDatabase->Count();
        for (unsigned i = 0; i < count; ++i) {
            GameObject* object = m_pDatabase->Lookup(i);
            if (!object || !object->body || !object->IsRacer())
                continue;
            Racer& racer = static_cast<Racer&>(*object);
            // Time goes to the highest lap the racer has reached, so a racer that backs over the
            // line keeps timing that lap. Racers beyond kRacerSlots, or laps beyond kRecordedLaps,
            // are not timed.
            if (timing && slot < kRacerSlots && racer.highestLap >= 0 && racer.highestLap < kRecordedLaps)
                lapTimes[slot][racer.highestLap] += d;
            if (static_cast<int>(i) == m_Values.playerIndex)
                m_PlayerSlot = slot;
            UpdateRacer(racer, static_cast<int>(i));
            if (m_Hud.Loaded())
                m_Hud.DrawPlaceIcon(racer.place, racer.name, static_cast<int>(i) == m_Values.playerIndex);
            ++slot;
        }
        if (timing)
            raceTime += d;
    }
    if (timing)
        return true;
    DrawResults();
    return false;
}

void RaceManager::DrawCountdown()
{
    const int x = m_Graphics.ScreenWidth() / 2;
    const int y = m_Graphics.ScreenHeight() / 2;
    // Whole seconds left; once under one second (or past the end, after a
    // long frame) the start is shown, never a negative number.
    const int seconds = static_cast<int>(countdown * 0.001);
    // For example, a countdown of 3400 ms shows 3, 900 ms shows the start, and so does -16 ms.
    if (seconds <= 0)
        m_Graphics.DrawText(displayFont, x - 32, y, "GO!");
    else
        m_Graphics.DrawText(displayFont, x, y, Format("%i", seconds));
}

// Locates the racer on the centre line, counts a lap each time its fraction along the line wraps,
// and sets its place from how many rivals are further round.
void RaceManager::UpdateRacer(Racer& racer, int index)
{
    const bool isPlayer = index == m_Values.playerIndex;
    double u = 0.0;
    const double distance = m_pCentreLine && racer.body ? m_pCentreLine->Locate(racer.body->position, u) : -1.0;
    if (!m_pCentreLine || !racer.body || !OnTrack(distance, u, *m_pCentreLine)) {
        // The race-end broadcast happens once, because timing is cleared first. A computer racer
        // that leaves the track only has its driver switched off.
        if (isPlayer) {
            if (timing) {
                timing = false;
                EventSystem* events = EventSystem::Acquire();
                if (events)
                    events->Broadcast(Event(EVENT_RACE_END), this);
                EventSystem::Release();
            }
        } else if (racer.agent) {
            racer.agent->active = false;
        }
        return;
    }
    if (!timing)
        return; // places are frozen once timing stops

    // Crossing the line forward makes the fraction jump from near 1 to near 0. For example, 0.98
    // then 0.02 gives a diff of -0.96, which counts as a forward lap when that exceeds
    // kLapCrossing in size; a jump the other way takes a lap back.
    const double diff = u - racer.previousLengthFraction;
    if (diff < -kLapCrossing) {
        ++racer.laps;
        // highestLap only rises, so crossing back and forth enters each lap once. The lap just
        // finished, the old highestLap, goes into the player's best laps before the count moves
        // on.
        if (racer.highestLap < racer.laps) {
            if (isPlayer)
                EnterBestLap(racer.highestLap);
            racer.highestLap = racer.laps;
        }
    } else if (diff > kLapCrossing) {
        --racer.laps;
    }
    racer.previousLengthFraction = u;

    // Timing is shared, so the player's finish freezes the clock and every place. The racer gets a
    // computer driver so it keeps moving after the finish.
    if (isPlayer && racer.laps >= m_Values.lapCount) {
        timing = false;
        if (m_pAIManager && !racer.agent)
            racer.agent = m_pAIManager->CreateAgent();
    }

    // For example, 2 laps at fraction 0.3 gives 2.3.
    const double progress = racer.laps + racer.previousLengthFraction;
    int behind = 0;
    const unsigned count = m_pDatabase ? m_pDatabase->Count() : 0;
    for (unsigned j = 0; j < count; ++j) {
        if (static_cast<int>(j) == index)
            continue;
        GameObject* other = m_pDatabase->Lookup(j);
        if (!other || !other->IsRacer())
            continue;
        const Racer& rival = static_cast<const Racer&>(*other);
        if (rival.laps + rival.previousLengthFraction < progress)
            ++behind;
    }
    // Places count down from 4 whatever the number of racers: three rivals behind gives 1, none
    // gives 4. A rival at exactly equal progress is not behind, so tied racers share the worse
    // place.
    racer.place = 4 - behind;

    if (m_Hud.Loaded() && isPlayer)
        m_Hud.UpdateGauges(racer.health, racer.body->linearVelocity.Length(), racer.body->follower.baseMaxSpeed);
}

// Keeps bestLaps as lap indices ordered by the player's lap time, fastest first, by inserting into
// place. For example, entries {2, 0, -1} with lap 2 at 50 s and lap 0 at 55 s take a new lap 1 at
// 52 s at position 1, giving {2, 1, 0}. A lap slower than every entry in a full list is dropped.
void RaceManager::EnterBestLap(int lap)
{
    if (m_PlayerSlot < 0 || m_PlayerSlot >= kRacerSlots || lap < 0 || lap >= kRecordedLaps)
        return;
    const double* times = lapTimes[m_PlayerSlot];
    for (int k = 0; k < kBestLaps; ++k) {
        if (bestLaps[k] < 0) {
            bestLaps[k] = lap;
            return;
        }
        if (times[bestLaps[k]] > times[lap]) {
            // Shifts the entries from k onward one place right, dropping the last, to open
            // position k.
            std::copy_backward(bestLaps + k, bestLaps + kBestLaps - 1, bestLaps + kBestLaps);
            bestLaps[k] = lap;
            return;
        }
    }
}

void RaceManager::DrawResults()
{
    Racer* player = PlayerRacer();
    const int x0 = m_Graphics.ScreenWidth() / 2;
    int y = m_Graphics.ScreenHeight() / 2 - 200;
    // Winning needs first place and the full lap count. The flag is kept so that Qualifies can
    // record it.
    if (player && player->place == 1 && player->laps >= m_Values.lapCount) {
        m_Graphics.DrawText(displayFont, x0 - 80, y, "YOU WIN!!");
        playerWon = true;
    } else {
        m_Graphics.DrawText(displayFont, x0 - 80, y, "YOU LOSE!");
    }
    m_Graphics.DrawText(displayFont, x0 - 80, y + 64, "RACE TIMES");
    y += 64;

    // At most one line per lap the player has reached, up to kBestLaps; entries still -1 are
    // skipped.
    const int laps = std::min(player ? player->highestLap : 0, kBestLaps);
    for (int k = 0; k < laps && m_PlayerSlot >= 0 && m_PlayerSlot < kRacerSlots; ++k) {
        if (bestLaps[k] < 0)
            continue;
        y += 32;
        const std::string time = FormatTime(lapTimes[m_PlayerSlot][bestLaps[k]], false);
        const std::string line = Format("Lap %d: ", bestLaps[k] + 1) + time;
        // The line moves left as the time text grows, so longer times stay roughly centred.
        m_Graphics.DrawText(displayFont, x0 - 32 - 8 * static_cast<int>(time.size()), y, line);
    }
    y += 32;
    const std::string total = FormatTime(raceTime, false);
    m_Graphics.DrawText(displayFont, x0 - 12 * static_cast<int>(total.size()), y, "Total: " + total);
    m_Graphics.DrawText(displayFont, x0 - 160, y + 96, "Press ESC to go to Menu");
}

// Copies the player's recorded lap times, the win flag and the total time into the latest race,
// then asks the score table whether that race earns a place.
bool RaceManager::Qualifies()
{
    Racer* player = PlayerRacer();
    playerLaps = player ? player->highestLap : 0;
    m_LatestRace.lapTimesMs.clear();
    if (m_PlayerSlot >= 0 && m_PlayerSlot < kRacerSlots)
        for (int lap = 0; lap < std::min(playerLaps, kRecordedLaps); ++lap)
            m_LatestRace.lapTimesMs.push_back(lapTimes[m_PlayerSlot][lap]);
    m_LatestRace.playerWon = playerWon;
    m_LatestRace.raceTimeMs = raceTime;
    m_LatestRace.qualifies = m_Scores.Qualifies(m_LatestRace);
    return m_LatestRace.qualifies;
}

// Lists every racer, including ones without a body; those never get a lap slot and keep a best lap
// of -1, which means none.
std::vector<RacerStanding> RaceManager::Standings() const
{
    std::vector<RacerStanding> standings;
    if (!m_pDatabase)
        return standings;
    // Slots are handed out as Update hands them: racers with a body, in database order.
    int slot = 0;
    const unsigned count = m_pDatabase->Count();
    for (unsigned i = 0; i < count; ++i) {
        const GameObject* object = m_pDatabase->Lookup(i);
        if (!object || !object->IsRacer())
            continue;
        const Racer& racer = static_cast<const Racer&>(*object);
        RacerStanding standing{racer.name, racer.place, racer.laps, -1.0};
        if (racer.body && slot < kRacerSlots) {
            // highestLap laps are complete; the row at index highestLap still holds the lap under
            // way, so it is left out.
            const int completed = std::min(racer.highestLap, kRecordedLaps);
            for (int lap = 0; lap < completed; ++lap)
                if (standing.bestLapMs < 0 || lapTimes[slot][lap] < standing.bestLapMs)
                    standing.bestLapMs = lapTimes[slot][lap];
        }
        if (racer.body)
            ++slot;
        standings.push_back(standing);
    }
    return standings;
}

void RaceManager::DrawRaceClock()
{
    Racer* player = PlayerRacer();
    if (!player)
        return;
    const int width = m_Graphics.ScreenWidth();
    m_Graphics.DrawText(displayFont, width / 2 - 100, 20, "Time: " + FormatTime(raceTime, true));
    // Racers start on the line, and one that has not yet driven can be
    // located a hair behind it, which counts as crossing backwards (laps -1).
    // The count the player reads never goes below 0.
    char laps[64];
    // Draws the time and the player's lap count at the top of the screen; nothing is drawn outside
    // a race.
    std::snprintf(laps, sizeof laps, "Laps: %i / %i", std::max(player->laps, 0), m_Values.lapCount);
    m_Graphics.DrawText(displayFont, width - 200, 20, laps);
}
