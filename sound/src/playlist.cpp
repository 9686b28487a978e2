#include "sound/playlist.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Every character of this prefix may start an information line; a line that
// starts with none of them ends the list.
constexpr const char* kInfoPrefixChars = "#EXTINF:";
constexpr size_t kMaxLengthDigits = 15;

// Reads one line, keeping at most kMaxPlaylistLine characters and dropping
// the rest. Only "\n" and "\r\n" count as its end. False at end of input
// with nothing read.
bool ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    bool readAny = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        readAny = true;
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        if (static_cast<int>(line.size()) < kMaxPlaylistLine)
            line.push_back(static_cast<char>(c));
    }
    return readAny;
}

// A decimal number from at most the first 15 characters, like a scan with
// "%15d": leading blanks skipped, 0 when there is no number.
int ParseLength(const std::string& text)
{
    const std::string digits = text.substr(0, kMaxLengthDigits);
    const long long seconds = std::strtoll(digits.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

} // namespace

void AppendPlaylist(std::istream& in, std::vector<PlaylistEntry>& list)
{
    std::string line;
    if (!ReadLine(in, line))
        return;  // no header, no entries
    while (ReadLine(in, line)) {
        const size_t prefix = line.find_first_not_of(kInfoPrefixChars);
        if (prefix == 0 || line.empty())
            return;
        const std::string info = prefix == std::string::npos ? std::string() : line.substr(prefix);

        PlaylistEntry entry;
        const size_t comma = info.rfind(',');
        entry.lengthSeconds = ParseLength(info.substr(0, comma));
        if (comma != std::string::npos)
            entry.title = info.substr(comma + 1);
        if (!ReadLine(in, entry.file))
            return;  // an information line with no file after it
        list.push_back(std::move(entry));
    }
}
