#pragma once
// The text files of the high-score tables: one line per entry, fastest first,
// "ABC 61234": three characters of initials, a space, the time in whole
// milliseconds.
//
// Reading takes what parses and never trusts the file: at most
// kMaxHighScoreFileBytes are read, a line counts only when it is three
// characters, optional blanks and a decimal number below 2^32 with nothing
// after it but blanks, and at most kHighScoreEntries lines are taken.
#include "scores/high_score_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The two files, as data files name paths (see core/file_path.h).
inline constexpr const char* kTopRacesFile = "data\\topRaces.txt";
inline constexpr const char* kTopLapsFile = "data\\topLaps.txt";

// Bytes of a score file that are read at most; ten lines need about 160.
constexpr size_t kMaxHighScoreFileBytes = 4096;

// The entries of a file's text that parse, in file order, at most
// kHighScoreEntries; lines that do not parse are skipped.
std::vector<HighScoreEntry> ParseHighScoreText(std::string_view text);

// The text a table is saved as: ten lines "%s %u\n" (initials exactly as
// stored, the time truncated to whole milliseconds, clamped to 0..2^32-1).
std::string HighScoreText(const HighScoreTable& table);

// Reads the file at nativePath. Returns false (with a reason in whyNot when not
// null) when it cannot be opened or read; true otherwise, with the entries
// that parse in entries (possibly none).
bool ReadHighScoreFile(const std::string& nativePath, std::vector<HighScoreEntry>& entries, std::string* whyNot);

// Replaces the file at nativePath with the table's text atomically: a failed
// write leaves the old file as it was. Returns false with a reason in whyNot.
bool WriteHighScoreFile(const std::string& nativePath, const HighScoreTable& table, std::string* whyNot);
