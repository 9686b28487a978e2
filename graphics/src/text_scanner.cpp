/*
 * Implements the scanner's reads over in-memory text, all advancing one shared position, plus a
 * bounded whole-file read. Reads other than Literal skip white space first. When they fail, the
 * position is left before the item they refused.
 */
#include "text_scanner.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/file_path.h"

namespace {
// The cast to unsigned char keeps isspace defined for bytes above 127.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
} // namespace

void TextScanner::SkipSpace()
{
    while (m_Pos < m_Text.size() && IsBlank(m_Text[m_Pos]))
        ++m_Pos;
}

bool TextScanner::AtEnd()
{
    SkipSpace();
    return m_Pos >= m_Text.size();
}

bool TextScanner::Literal(std::string_view pattern)
{
    for (char c : pattern) {
        // One blank in the pattern matches any run of white space, including none, so "a b"
        // matches both "ab" and "a   b".
        if (IsBlank(c)) {
            SkipSpace();
            continue;
        }
        if (m_Pos >= m_Text.size() || m_Text[m_Pos] != c)
            return false;
        ++m_Pos;
    }
    return true;
}

bool TextScanner::Word(std::string& out, size_t maxChars)
{
    SkipSpace();
    size_t end = m_Pos;
    while (end < m_Text.size() && !IsBlank(m_Text[end]))
        ++end;
    // An empty word means the text is used up. A word longer than maxChars is refused with the
    // position at its first character.
    if (end == m_Pos || end - m_Pos > maxChars)
        return false;
    out.assign(m_Text, m_Pos, end - m_Pos);
    m_Pos = end;
    return true;
}

bool TextScanner::SkipWord()
{
    SkipSpace();
    const size_t start = m_Pos;
    while (m_Pos < m_Text.size() && !IsBlank(m_Text[m_Pos]))
        ++m_Pos;
    return m_Pos > start;
}

bool TextScanner::Float(float& out)
{
    SkipSpace();
    if (m_Pos >= m_Text.size())
        return false;
    const char* start = m_Text.c_str() + m_Pos;
    char* end = nullptr;
    float value = std::strtof(start, &end);
    if (end == start)
        return false;
    out = value;
    m_Pos += static_cast<size_t>(end - start);
    return true;
}

bool TextScanner::Int(int& out)
{
    SkipSpace();
    if (m_Pos >= m_Text.size())
        return false;
    const char* start = m_Text.c_str() + m_Pos;
    char* end = nullptr;
    // strtol's result is long, so where long is 64-bit, 3000000000 parses whole and is clamped to
    // 2147483647 below.
    long value = std::strtol(start, &end, 10);
    if (end == start)
        return false;
    // Out-of-range numbers saturate instead of wrapping.
    if (value > 2147483647L)
        value = 2147483647L;
    if (value < -2147483647L - 1)
        value = -2147483647L - 1;
    out = static_cast<int>(value);
    m_Pos += static_cast<size_t>(end - start);
    return true;
}

bool ReadTextFile(const std::string& dataPath, std::string& text, size_t maxBytes)
{
    std::FILE* file = std::fopen(NativePath(dataPath).c_str(), "rb");
    if (!file)
        return false;
    text.clear();
    char buffer[4096];
    size_t got = 0;
    bool tooLarge = false;
    // Reading stops when the next chunk would pass maxBytes. The partial text kept in text is then
    // reported as a refusal.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        if (text.size() + got > maxBytes) {
            tooLarge = true;
            break;
        }
        text.append(buffer, got);
    }
    std::fclose(file);
    if (tooLarge)
        std::fprintf(stderr, "%s: file larger than %zu bytes, not read\n", dataPath.c_str(), maxBytes);
    return !tooLarge;
}
