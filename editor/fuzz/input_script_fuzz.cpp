// Any bytes as an input script: parsing either succeeds or fails with a
// reason, never crashes, and a failed parse leaves no frames behind.
#include "editor/input_script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputScript script;
    std::string whyNot;
    const bool parsed = script.Parse(std::string(reinterpret_cast<const char*>(data), size), &whyNot);
    if (!parsed && (script.FrameCount() != 0 || whyNot.empty()))
        std::abort();
    for (int i = 0; i < script.FrameCount(); ++i)
        for (const ScriptEvent& event : script.Frame(i).events)
            if (event.kind < ScriptEvent::KeyDown || event.kind > ScriptEvent::Motion)
                std::abort();
    return 0;
}
