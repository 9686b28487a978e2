// Play lists are data files anyone can edit: whatever their bytes, reading
// one must neither crash nor keep more than a line's worth per field.
#include "sound/playlist.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<PlaylistEntry> list;
    AppendPlaylist(in, list);
    for (const PlaylistEntry& entry : list) {
        if (entry.file.size() > kMaxPlaylistLine || entry.title.size() > kMaxPlaylistLine)
            std::abort();
    }
    return 0;
}
