/*
 * Turns score text into entries and back, and moves that text between the tables and the disk.
 * Reading caps the text at kMaxHighScoreFileBytes, cuts it at each newline and lets ParseLine
 * accept or reject every line, stopping after kHighScoreEntries entries. Writing builds ten lines
 * with HighScoreText and hands the bytes to WriteFileAtomically, so parsing and formatting must
 * stay matched for a saved table to read back the same.
 */
#include "scores/high_score_file.h"

#include "core/atomic_file_write.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Newline is not a blank because the text is already split on it; a carriage return is, so lines
// ending in CRLF still parse.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// One line without its newline: three characters of initials, blanks, a
// number of at most 32 bits, trailing blanks. False when it is anything else.
bool ParseLine(std::string_view line, HighScoreEntry& entry)
{
    if (line.size() < 4)
        return false;
    // The first three characters become the initials whatever they are, blanks, digits and control
    // bytes included, so "ABC5000" reads as "ABC" and 5000.
    size_t at = 3;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    uint64_t value = 0;
    const size_t digitsFrom = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        value = value * 10 + static_cast<uint64_t>(line[at] - '0');
        // Checking after every digit keeps value at most 2^32-1 before the next multiply, so the
        // 64-bit sum never overflows however long the digit run; "4294967296" fails on its last
        // digit.
        if (value > UINT32_MAX)
            return false;
        ++at;
    }
    if (at == digitsFrom)
        return false;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    // Only trailing blanks may follow the number, so "12x" and "12 34" reject the whole line.
    if (at != line.size())
        return false;

    // A fresh entry keeps the terminating zero and leaves isNew false.
    entry = HighScoreEntry{};
    for (int i = 0; i < 3; ++i)
        entry.initials[i] = line[i];
    entry.timeMs = static_cast<double>(value);
    return true;
}

} // namespace

std::vector<HighScoreEntry> ParseHighScoreText(std::string_view text)
{
    std::vector<HighScoreEntry> entries;
    // A line crossing the limit is judged by its first part only, which may still parse with fewer
    // digits.
    text = text.substr(0, kMaxHighScoreFileBytes);
    while (!text.empty() && entries.size() < static_cast<size_t>(kHighScoreEntries)) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        HighScoreEntry entry;
        if (ParseLine(line, entry))
            entries.push_back(entry);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return entries;
}

std::string HighScoreText(const HighScoreTable& table)
{
    std::string text;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        const HighScoreEntry& entry = table.Entry(i);
        // The three characters as they are, so any initials read back the same.
        text.append(entry.initials.data(), 3);
        // The clamp keeps the cast in range: -5 saves as 0, NaN and infinities as 0, and 1000.9
        // truncates to 1000.
        const double ms = std::isfinite(entry.timeMs) ? std::fmin(std::fmax(entry.timeMs, 0.0), UINT32_MAX) : 0.0;
        text += ' ' + std::to_string(static_cast<uint32_t>(ms)) + '\n';
    }
    return text;
}

bool ReadHighScoreFile(const std::string& nativePath, std::vector<HighScoreEntry>& entries, std::string* whyNot)
{
    entries.clear();
    std::FILE* file = std::fopen(nativePath.c_str(), "rb");
    if (!file) {
        if (whyNot)
            *whyNot = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::string text(kMaxHighScoreFileBytes, '\0');
    const size_t size = std::fread(text.data(), 1, text.size(), file);
    const bool failed = std::ferror(file) != 0;
    // errno is taken before fclose, which may change it.
    const int readErrno = errno;
    std::fclose(file);
    if (failed) {
        if (whyNot)
            *whyNot = std::string("cannot read: ") + std::strerror(readErrno);
        return false;
    }
    // Trimming drops the unread zero padding so only bytes from the file are parsed.
    text.resize(size);
    entries = ParseHighScoreText(text);
    return true;
}

bool WriteHighScoreFile(const std::string& nativePath, const HighScoreTable& table, std::string* whyNot)
{
    const std::string text = HighScoreText(table);
    return WriteFileAtomically(nativePath, std::vector<uint8_t>(text.begin(), text.end()), whyNot);
}
