// Feeds arbitrary bytes to the score file reader: it must take at most ten
// entries, each with a time that fits 32 bits, and what it took must come
// back the same after a save.
#include "scores/high_score_file.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<HighScoreEntry> entries = ParseHighScoreText(text);
    if (entries.size() > static_cast<size_t>(kHighScoreEntries))
        __builtin_trap();
    HighScoreTable table;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!(entries[i].timeMs >= 0 && entries[i].timeMs <= 4294967295.0))
            __builtin_trap();
        table.Entry(static_cast<int>(i)) = entries[i];
    }
    const std::vector<HighScoreEntry> again = ParseHighScoreText(HighScoreText(table));
    for (size_t i = 0; i < entries.size(); ++i)
        if (again.size() <= i || again[i].timeMs != entries[i].timeMs || again[i].initials != entries[i].initials)
            __builtin_trap();
    return 0;
}
