// Particle files (.psys) from untrusted bytes, then a few updates of the
// system they describe: counts must stay inside the particle slots.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/particle_system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GrParticleSystem system;
    ParseParticleFile(std::string(reinterpret_cast<const char*>(data), size), system);
    StartParticleSystem(system, 12345);
    for (int frame = 0; frame < 4; ++frame) {
        UpdateParticleSystem(system, 16.0);
        if (system.particleCount >= kMaxParticlesPerSystem + 1)
            __builtin_trap();
    }
    return 0;
}
