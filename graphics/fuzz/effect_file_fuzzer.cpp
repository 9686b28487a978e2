// Effect files (.fx) from untrusted bytes. A refused file says why, naming
// a line; an accepted one holds only what the drawing code relies on:
// at least one technique, each with passes that have both shaders, known
// parameter sizes and names within their limits, none declared twice.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/effect_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    EffectSource effect;
    std::string error;
    if (!ParseEffectFile(text, effect, &error)) {
        if (error.rfind("line ", 0) != 0)
            __builtin_trap();
        return 0;
    }
    if (effect.techniques.empty())
        __builtin_trap();
    for (size_t i = 0; i < effect.parameters.size(); ++i) {
        const EffectParameter& parameter = effect.parameters[i];
        const int floats = parameter.floats;
        if (!(floats >= 1 && floats <= 4) && floats != 16)
            __builtin_trap();
        if (parameter.name.empty() || parameter.name.size() > kEffectNameMaxChars
            || effect.FindParameter(parameter.name) != static_cast<int>(i))
            __builtin_trap();
    }
    for (size_t i = 0; i < effect.techniques.size(); ++i) {
        const EffectTechnique& technique = effect.techniques[i];
        if (technique.name.size() > 27 || effect.FindTechnique(technique.name) != static_cast<int>(i)
            || technique.passes.empty())
            __builtin_trap();
        for (const EffectPass& pass : technique.passes)
            if (pass.vertexSource.empty() || pass.fragmentSource.empty())
                __builtin_trap();
    }
    return 0;
}
