// Feeds arbitrary bytes to the stconfig.cfg reader.
#include "core/game_settings.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::FILE* file = fmemopen(text.data(), text.size(), "r");
    if (!file)
        return 0;
    // Only crashes or sanitizer reports matter here; the settings are discarded, and the stream is
    // closed here because the reader leaves it open.
    ReadGameSettings(file);
    std::fclose(file);
    return 0;
}
