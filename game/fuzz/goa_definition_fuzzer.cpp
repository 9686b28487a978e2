// Racer and pickup definitions (.goa) from untrusted bytes, read both ways
// (with and without an ai section): every number kept must be finite, every
// problem listed must be a refused number, the material code must be one the
// physics knows, and a file cut short inside a section names its closer.
#include "game/goa_definition.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

void CheckNumber(const std::optional<double>& number)
{
    if (number && !std::isfinite(*number))
        __builtin_trap();
}

void CheckDefinition(const GoaDefinition& definition, size_t textSize)
{
    if (!definition.opened || definition.sections.size() > textSize)
        __builtin_trap();
    const std::string& endsBefore = definition.endsBefore;
    if (!endsBefore.empty() && endsBefore != "</graphics>" && endsBefore != "</physics>" && endsBefore != "</ai>")
        __builtin_trap();
    for (const std::string& problem : definition.problems)
        if (problem.find("is not a finite number") == std::string::npos)
            __builtin_trap();
    for (const GoaSection& section : definition.sections) {
        const GoaPhysics& p = section.physics;
        for (const auto* number : {&p.mass, &p.rearAcceleration, &p.deltaTurnAngle, &p.maxTurnAngle,
                                   &p.sideAcceleration, &p.brakeAcceleration, &p.strafeAcceleration,
                                   &p.dragCoefficient})
            CheckNumber(*number);
        if (p.material && (*p.material < MATERIAL_NONE || *p.material > MATERIAL_CONCRETE))
            __builtin_trap();
        const GoaGraphics& g = section.graphics;
        if ((g.fileLocation && g.fileLocation->size() > textSize) || (g.particleFile && g.particleFile->size() > textSize))
            __builtin_trap();
    }
    definition.Physics();
    definition.Graphics();
    definition.HasAi();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool skipAi : {false, true})
        CheckDefinition(ParseGoaDefinition(text, skipAi), size);
    return 0;
}
