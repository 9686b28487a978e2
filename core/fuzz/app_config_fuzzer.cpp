// Feeds arbitrary bytes to the app.asm reader.
#include "core/app_config.h"

#include <cstdint>
#include <cstdio>
#include <string>

// The stream reads text's own buffer, so text must outlive it; a failed open skips the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::FILE* file = fmemopen(text.data(), text.size(), "r");
    if (!file)
        return 0;
    AppConfig config;
    ReadAppConfig(config, file, "fuzz input");
    std::fclose(file);
    // A kept screen name that is empty or over-long traps, so the fuzzer reports it.
    for (const std::string& screen : config.screens)
        if (screen.empty() || screen.size() > kMaxScreenNameLength)
            __builtin_trap();
    return 0;
}
