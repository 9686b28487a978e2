#pragma once
// HighScoreTable: ten best times with the initials of whoever drove them,
// fastest first, and a mark on every entry inserted since the marks were last
// cleared (the screen draws those in yellow).
#include <array>
#include <string>

// Entries in every table.
constexpr int kHighScoreEntries = 10;

struct HighScoreEntry {
    // Three characters and a terminating zero. Any characters may stand here
    // (a score file's own), though the game itself only enters A-Z and space.
    std::array<char, 4> initials{' ', ' ', ' ', '\0'};
    double timeMs = 0;
    // Inserted since the last ClearNewFlags.
    bool isNew = false;
};

class HighScoreTable {
public:
    // Ten entries of "   " and 0 ms, none new.
    HighScoreTable() = default;

    // Inserts (initials, timeMs) above every entry it does not beat by more
    // than zero: a time equal to an entry's goes above it. The entries below
    // move down one with their marks and the tenth falls off. A time greater
    // than the tenth's changes nothing. initials: three characters (a zero
    // ends them early). Returns the index it took, or -1.
    int Insert(const char* initials, double timeMs);

    // "%s    %s": the initials, four spaces, the time without milliseconds.
    std::string Line(int index) const;

    void ClearNewFlags();

    // index 0 (fastest) to kHighScoreEntries - 1; other indices are clamped.
    const HighScoreEntry& Entry(int index) const;
    HighScoreEntry& Entry(int index);
    // The slowest time still in the table (the one a new time must beat).
    double TenthTimeMs() const { return m_Entries.back().timeMs; }

private:
    std::array<HighScoreEntry, kHighScoreEntries> m_Entries{};
};
