/*
 * Loads, saves and scores the two tables. Each load reads its file through ReadHighScoreFile and
 * lets FillTable generate whatever is missing, drawing from random; the race table loads first, so
 * it takes the first draws of the sequence. Saving writes each table separately through
 * WriteHighScoreFile. Qualifies compares a finished race with the tenth times, and AddScores
 * inserts its laps and, for a win, its race time.
 */
#include "scores/high_scores.h"

#include "core/file_path.h"
#include "game/game_random.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Initials of the generated entries, chosen by a draw mod 5.
constexpr const char* kGeneratedInitials[5] = {"QVX", "ZUL", "KRA", "TEP", "WOD"};

// The entries that parse, generated entries (from firstMs growing by stepMs,
// one draw each) in the places after them, the whole sorted by time.
void FillTable(HighScoreTable& table, const std::vector<HighScoreEntry>& entries, GameRandom& random,
               double firstMs, double stepMs)
{
    std::array<HighScoreEntry, kHighScoreEntries> filled;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        // File entries keep places 0 to n-1 in file order, which need not be sorted; each
        // generated entry's time comes from its own place, so with three file entries the lap
        // table's place 3 gets 60000 + 1300 * 3 = 63900.
        if (i < static_cast<int>(entries.size())) {
            filled[i] = entries[i];
            continue;
        }
        // One draw per generated place; a file with ten entries draws nothing.
        const char* initials = kGeneratedInitials[random.Next() % 5];
        std::copy(initials, initials + 3, filled[i].initials.begin());
        filled[i].timeMs = firstMs + stepMs * i;
    }
    // Being stable, the sort keeps a file entry ahead of a generated one with the same time.
    std::stable_sort(filled.begin(), filled.end(),
                     [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.timeMs < b.timeMs; });
    for (int i = 0; i < kHighScoreEntries; ++i)
        table.Entry(i) = filled[i];
}

void LoadTable(HighScoreTable& table, const std::string& dataPath, GameRandom& random, double firstMs,
               double stepMs)
{
    const std::string path = NativePath(dataPath);
    std::vector<HighScoreEntry> entries;
    std::string whyNot;
    struct stat info {};
    // Existence is checked on its own because a failed read does not tell a missing file from an
    // unreadable one.
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!ReadHighScoreFile(path, entries, &whyNot)) {
        // No file yet is the first start; anything else is worth a line.
        if (exists)
            std::fprintf(stderr, "%s: %s; using a generated table\n", path.c_str(), whyNot.c_str());
    } else if (entries.size() < static_cast<size_t>(kHighScoreEntries)) {
        std::fprintf(stderr, "%s: %zu of %d entries could be read; the rest are generated\n", path.c_str(),
                     entries.size(), kHighScoreEntries);
    }
    // On a failed read entries is empty, so all ten places are generated.
    FillTable(table, entries, random, firstMs, stepMs);
}

bool SaveTable(const HighScoreTable& table, const std::string& dataPath)
{
    const std::string path = NativePath(dataPath);
    std::string whyNot;
    if (WriteHighScoreFile(path, table, &whyNot))
        return true;
    std::fprintf(stderr, "%s: the high scores could not be saved (%s); the old file is kept\n", path.c_str(),
                 whyNot.c_str());
    return false;
}

} // namespace

void HighScores::Load(GameRandom& random, const std::string& racesFile, const std::string& lapsFile)
{
    LoadTable(topRaces, racesFile, random, kGeneratedRaceMs, kGeneratedRaceStepMs);
    LoadTable(topLaps, lapsFile, random, kGeneratedLapMs, kGeneratedLapStepMs);
}

bool HighScores::Save(const std::string& racesFile, const std::string& lapsFile) const
{
    // Both saves run before the results combine, so a failed race file still lets the lap file be
    // written.
    const bool racesSaved = SaveTable(topRaces, racesFile);
    const bool lapsSaved = SaveTable(topLaps, lapsFile);
    return racesSaved && lapsSaved;
}

bool HighScores::Qualifies(const FinishedRace& race) const
{
    // A lap must be strictly faster than the tenth; a lap equal to it does not qualify.
    const bool lapQualifies = std::any_of(race.lapTimesMs.begin(), race.lapTimesMs.end(),
                                          [this](double lap) { return lap < topLaps.TenthTimeMs(); });
    if (race.playerWon && race.raceTimeMs < topRaces.TenthTimeMs())
        return true;
    return lapQualifies;
}

void HighScores::AddScores(const FinishedRace& race, const char* initials)
{
    // Every lap is tried, not only qualifying ones; Insert returns -1 for those too slow, and each
    // lap taken raises the bar for the next.
    for (double lap : race.lapTimesMs)
        topLaps.Insert(initials, lap);
    if (race.playerWon)
        topRaces.Insert(initials, race.raceTimeMs);
}

void HighScores::ClearNewFlags()
{
    topRaces.ClearNewFlags();
    topLaps.ClearNewFlags();
}
