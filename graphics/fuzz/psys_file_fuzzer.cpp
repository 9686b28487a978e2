// Particle files (.psys) from untrusted bytes, then a few updates of the
// system they describe: counts must stay inside the particle slots and never
// grow past what the file allows.
//
// Every input goes through the whole reader, and the reader's clamp of both
// counts to the slot table is checked on the values it read. What runs after
// it is kept small, so that a million inputs take minutes, not hours:
// - The slot table (10,000 particles, close to a megabyte) is allocated once
//   and lent to each input's freshly read system. StartParticleSystem clears
//   every slot before use, so no input sees what an earlier one left behind
//   and each run depends on its own bytes only.
// - "Starting Particles" and "Max Particles" are then bounded to
//   kFuzzedParticles. The emission limit and the removal of dead particles
//   work the same way at any count, so small systems drive every branch of
//   them, and the check after each update is stricter than "inside the
//   slots": the count never exceeds the larger of those two bounded counts.
// What this gives up: a system of thousands of particles is never run here,
// so a fault that shows only near the 10,000-slot end of the table would be
// missed by this fuzzer; the particle system's unit tests start full-size
// systems at that end for it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../src/particle_system.h"

namespace {

// Large enough for every count branch, small enough that clearing the slot
// table, not the particles, is most of an input's time.
constexpr unsigned kFuzzedParticles = 250;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<GrParticle> slots;

    GrParticleSystem system;
    ParseParticleFile(std::string(reinterpret_cast<const char*>(data), size), system);
    if (system.particleCount > kMaxParticlesPerSystem || system.maxParticles > kMaxParticlesPerSystem)
        __builtin_trap();
    system.particleCount = std::min(system.particleCount, kFuzzedParticles);
    system.maxParticles = std::min(system.maxParticles, kFuzzedParticles);

    system.particles.swap(slots);
    StartParticleSystem(system, 12345);
    const unsigned allowed = std::max(system.particleCount, system.maxParticles);
    for (int frame = 0; frame < 4; ++frame) {
        UpdateParticleSystem(system, 16.0);
        if (system.particleCount > allowed || system.particleCount > system.particles.size())
            __builtin_trap();
    }
    system.particles.swap(slots);
    return 0;
}
