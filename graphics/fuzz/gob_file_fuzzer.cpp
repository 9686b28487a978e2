// Object files (.gob) from untrusted bytes: parsing must never overrun or crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/gob_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GobFile gob;
    if (ParseGobFile(std::string(reinterpret_cast<const char*>(data), size), gob)) {
        if (gob.technique.size() > kTechniqueMaxChars || gob.file.size() > kGobWordMaxChars)
            __builtin_trap();
    }
    return 0;
}
