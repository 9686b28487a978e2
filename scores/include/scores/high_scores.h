#pragma once
// HighScores: the two tables of the game, top races (whole-race times) and
// top laps, with their files. The race manager owns one for the whole run:
// Load at start, Save at exit, ClearNewFlags when a race is reset.
#include "scores/finished_race.h"
#include "scores/high_score_file.h"
#include "scores/high_score_table.h"

#include <string>

class GameRandom;

// Generated tables for missing files: first time and growth per entry, ms.
constexpr double kGeneratedRaceMs = 360000, kGeneratedRaceStepMs = 2200;
constexpr double kGeneratedLapMs = 60000, kGeneratedLapStepMs = 1300;

class HighScores {
public:
    // Reads both files (data paths, mapped by NativePath). For a file that is
    // missing, unreadable or holds no entry that parses, the table is
    // generated: times from the first time growing by the step, initials
    // drawn from random ("QVX", "ZUL", "KRA", "TEP", "WOD" by draw mod 5).
    // When only some entries parse, they are kept and generated entries fill
    // the places left (one draw each); the table is then sorted by time.
    // A damaged file is reported on stderr with its name; a missing one is not.
    void Load(GameRandom& random, const std::string& racesFile = kTopRacesFile,
              const std::string& lapsFile = kTopLapsFile);

    // Writes both files atomically. A file that cannot be written keeps its
    // old content and is reported on stderr. Returns true when both were written.
    bool Save(const std::string& racesFile = kTopRacesFile, const std::string& lapsFile = kTopLapsFile) const;

    // The qualification test: some lap of race.lapTimesMs is faster than the
    // tenth top lap, or the player won in a time faster than the tenth top race.
    // Reads only the laps, the win and the race time (not race.qualifies).
    bool Qualifies(const FinishedRace& race) const;

    // Inserts every lap into top laps and, when the player won, the race time
    // into top races, under the given three initials.
    void AddScores(const FinishedRace& race, const char* initials);

    // Clears the new-entry marks of both tables (a new race starts).
    void ClearNewFlags();

    HighScoreTable topRaces;
    HighScoreTable topLaps;
};
