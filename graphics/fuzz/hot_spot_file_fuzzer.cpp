// Hot-spot files from untrusted bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../src/hot_spot_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<GrHotSpot> spots;
    ParseHotSpotFile(std::string(reinterpret_cast<const char*>(data), size), spots);
    // Each parsed spot's name must be 2 to 255 characters long; any other length traps, so the
    // fuzzer reports the input as a crash.
    for (const GrHotSpot& spot : spots)
        if (spot.name.size() < 2 || spot.name.size() > 255)
            __builtin_trap();
    return 0;
}
