#pragma once
// TextScanner: reads the game's small text formats from memory with the
// rules of the C scan functions they were written for: a blank in a pattern
// matches any run of white space (also none), "%s" words end at white space,
// numbers skip leading white space. Every word read has a length bound, so a
// hostile file cannot overrun anything; files are parsed from memory so the
// fuzzers can reach every parser without touching the disk.
#include <cstddef>
#include <string>
#include <string_view>

class TextScanner {
public:
    explicit TextScanner(std::string text) : m_Text(std::move(text)) {}

    // True when only white space (or nothing) is left.
    bool AtEnd();
    void SkipSpace();
    // Matches pattern like a scan-format literal; on a mismatch the position
    // is left where the mismatch was found (as the C functions leave it).
    bool Literal(std::string_view pattern);
    // A word of 1..maxChars non-blank characters. A longer word is refused
    // (false, position unchanged) rather than split.
    bool Word(std::string& out, size_t maxChars);
    // Steps over the next word whatever its length (false at the end).
    bool SkipWord();
    bool Float(float& out);
    bool Int(int& out);

private:
    std::string m_Text;
    size_t m_Pos = 0;
};

// Reads a whole file named the data-file way (through NativePath) into text.
// False when it cannot be opened. Files larger than maxBytes are refused.
bool ReadTextFile(const std::string& dataPath, std::string& text, size_t maxBytes = 16u << 20);
