// Effect files and annotation files from untrusted bytes: the input is read
// as an effect file and as the annotation file of a fixed effect.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/effect_table.h"
#include "platform/message_box.h"

namespace {
const char* kEffect = "parameter vec3 LightPosition\n"
                      "parameter vec4 LightDiffuse\n"
                      "parameter float LightRange\n"
                      "glsl V\nvoid main() {}\nendglsl\n"
                      "technique T\npass\nvertex V\nfragment V\nendpass\nendtechnique\n";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetMessageBoxesHeadless(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    EffectSource parsed;
    ParseEffectFile(text, parsed, nullptr);

    GrEffect effect;
    effect.m_pEffect = std::make_unique<EffectSource>();
    if (!ParseEffectFile(kEffect, *effect.m_pEffect, nullptr))
        __builtin_trap();
    ReadAnnotations(text, effect);
    const float value[16] = {};
    for (int n = -1; n < 5; ++n)
        SetBinding(effect, value, 4 * (n + 2), n);
    ClearShownMessages();
    return 0;
}
