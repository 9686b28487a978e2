// Feeds arbitrary bytes to the menucfg.cfg reader: a file read whole gives
// a menu with at least one entry and at most kMaxMenuRacers racers, and no
// name read is longer than a menu line may hold.
#include "screens/menu_config.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::FILE* file = fmemopen(text.data(), text.size(), "r");
    if (!file)
        return 0;
    MenuConfig config = ShippedMenuConfig();
    const std::string problem = ReadMenuConfig(config, file);
    std::fclose(file);
    if (config.torus.numMenus < 1 || config.racers.size() > static_cast<size_t>(kMaxMenuRacers))
        __builtin_trap();
    const size_t longest = kMaxMenuFileName;
    if (config.background.size() > longest || config.torus.file.size() > longest)
        __builtin_trap();
    for (const std::string& racer : config.racers)
        if (racer.size() > longest)
            __builtin_trap();
    if (problem.empty() && text.find("Exit") == std::string::npos)
        __builtin_trap();
    return 0;
}
