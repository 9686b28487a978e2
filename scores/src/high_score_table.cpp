/*
 * Holds the ten entries in one fixed array kept fastest first by Insert, which shifts the slower
 * entries down to open a place; Line formats an entry for the screen through FormatTime, and Entry
 * clamps every index so no caller can reach outside the array.
 */
#include "scores/high_score_table.h"

#include "scores/time_format.h"

#include <algorithm>

int HighScoreTable::Insert(const char* initials, double timeMs)
{
    // From the tenth entry upwards, the new time climbs past every entry it
    // does not lose to.
    int position = kHighScoreEntries;
    // Example: with times 10, 20, ..., 100, a new 20 stops at position 1, above the old 20.
    while (position > 0 && timeMs <= m_Entries[position - 1].timeMs)
        --position;
    if (position == kHighScoreEntries)
        return -1;

    std::move_backward(m_Entries.begin() + position, m_Entries.end() - 1, m_Entries.end());
    HighScoreEntry& entry = m_Entries[position];
    // Zeroing first lets short initials end at their first zero and keeps the terminator.
    entry.initials = {'\0', '\0', '\0', '\0'};
    for (int i = 0; i < 3 && initials[i] != '\0'; ++i)
        entry.initials[i] = initials[i];
    entry.timeMs = timeMs;
    entry.isNew = true;
    return position;
}

std::string HighScoreTable::Line(int index) const
{
    const HighScoreEntry& entry = Entry(index);
    return std::string(entry.initials.data()) + "    " + FormatTime(entry.timeMs, false);
}

void HighScoreTable::ClearNewFlags()
{
    for (HighScoreEntry& entry : m_Entries)
        entry.isNew = false;
}

const HighScoreEntry& HighScoreTable::Entry(int index) const
{
    return m_Entries[std::clamp(index, 0, kHighScoreEntries - 1)];
}

HighScoreEntry& HighScoreTable::Entry(int index)
{
    return m_Entries[std::clamp(index, 0, kHighScoreEntries - 1)];
}
