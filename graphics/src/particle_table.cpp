#include "particle_table.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "graphics/gr_objects.h"
#include "graphics/gr_particles.h"
#include "load_failure.h"
#include "mesh_table.h"
#include "object_record.h"
#include "scene_state.h"
#include "scene_draw.h"
#include "text_scanner.h"

namespace {

constexpr const char* kParticleEffect = "data\\shaders\\particle.fx";
constexpr const char* kParticleTechnique = "TParticle_HLSL";

void CopyNormalised(const float* from, float to[3])
{
    const float length = std::sqrt(from[0] * from[0] + from[1] * from[1] + from[2] * from[2]);
    for (int i = 0; i < 3; ++i)
        to[i] = length > 0 ? from[i] / length : from[i];
}

// Every system has its own generator, seeded from the clock and its address
// so systems made in the same second still differ.
uint32_t SeedFor(const GrParticleSystem* system)
{
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return static_cast<uint32_t>(now ^ (reinterpret_cast<uintptr_t>(system) >> 4) ^ static_cast<uint64_t>(std::time(nullptr)));
}

// A finished system never emits or draws again, but its record stays in the
// table so a handle to it remains valid. What it no longer needs goes now:
// the particle storage (kMaxParticlesPerSystem particles, a megabyte) and
// the sprite object with its mesh's GPU copy, textures and shader. A long
// race makes a system for every explosion it shows, so keeping them would
// grow the program without end.
void ReleaseFinishedSystem(GrParticleSystem& system)
{
    std::vector<GrParticle>().swap(system.particles);
    GrObject* sprite = system.sprite;
    if (!sprite)
        return;
    // The sprite's mesh was made for this system alone (GrCreateSprite).
    if (GrMesh* mesh = MeshAt(sprite->mesh)) {
        ReleaseMesh(*mesh);
        mesh->m_pXFile.reset();
    }
    GrDestroyObject(&sprite); // clears system.sprite too
}

} // namespace

GrParticleSystem* GrCreateParticleSystem(const char* strFile, const float* pos, const float* step,
                                         const float* direction, const float* gravity)
{
    assert(strFile);
    std::string text;
    if (!strFile || !ReadTextFile(strFile, text))
        return nullptr;
    auto system = std::make_unique<GrParticleSystem>();
    // A file cut short or overwritten still gives a system (the fields it
    // lacks keep their defaults), but the player is told which file it is.
    if (const std::string stopped = ParseParticleFile(text, *system); !stopped.empty())
        ReportLoadFailure("reading the particle file", strFile,
                          "no \"" + stopped + " : value\" line where it belongs; it and the values after it keep "
                          "their defaults");
    system->sprite = GrCreateSprite(system->texture.c_str(), kParticleEffect, kParticleTechnique, 0);
    GrHideObject(system->sprite);
    StartParticleSystem(*system, SeedFor(system.get()));
    if (pos)
        GrSetParticleSystemPosition(pos[0], pos[1], pos[2], system.get());
    if (step)
        CopyNormalised(step, system->step);
    if (direction)
        CopyNormalised(direction, system->emissionDirection);
    if (gravity)
        CopyNormalised(gravity, system->gravityDirection);
    system->timer.Update(); // the first update measures from now
    Scene().particles.push_back(std::move(system));
    return Scene().particles.back().get();
}

void GrSetParticleSystemPosition(float x, float y, float z, GrParticleSystem* ps)
{
    assert(ps);
    if (!ps)
        return;
    ps->position[0] = x;
    ps->position[1] = y;
    ps->position[2] = z;
}

void GrAttachParticleSystem(GrParticleSystem* ps, GrObject* obj)
{
    assert(ps && obj);
    if (!ps)
        return;
    ps->attached = obj != nullptr;
    ps->attachedObject = obj;
}

void GrSetParticleTrail(GrParticleSystem* ps)
{
    assert(ps);
    if (ps)
        ps->trail = true;
}

void GrKillParticleSystemsOf(const GrObject* obj)
{
    for (auto& system : Scene().particles)
        if (system->attachedObject == obj)
            system->keep = false;
}

void GrReviveParticleSystemsOf(const GrObject* obj)
{
    for (auto& system : Scene().particles)
        if (system->attachedObject == obj)
            system->keep = true;
}

bool GrHasParticleSystemsOf(const GrObject* obj)
{
    for (const auto& system : Scene().particles)
        if (system->attachedObject == obj)
            return true;
    return false;
}

int GrParticleCount()
{
    int count = 0;
    for (const auto& system : Scene().particles)
        count += static_cast<int>(system->particleCount);
    return count;
}

void DetachParticleSystemsFrom(const GrObject* object)
{
    for (auto& system : Scene().particles) {
        if (system->attachedObject == object) {
            system->attachedObject = nullptr;
            system->attached = false;
        }
        if (system->sprite == object)
            system->sprite = nullptr;
    }
}

std::vector<GrParticleSystem*> UpdateParticleTable(const std::function<double(GrParticleSystem&)>& elapsedMs)
{
    std::vector<GrParticleSystem*> toDraw;
    auto& table = Scene().particles;
    for (size_t i = 0; i < table.size();) {
        GrParticleSystem& system = *table[i];
        if (UpdateParticleSystem(system, elapsedMs(system)) == ParticleRun::Finished) {
            ReleaseFinishedSystem(system);
            ++i;
        } else if (system.keep) {
            toDraw.push_back(&system);
            ++i;
        } else {
            GrObject* sprite = system.sprite;
            table.erase(table.begin() + static_cast<long>(i));
            if (sprite)
                GrDestroyObject(&sprite);
        }
    }
    return toDraw;
}

void ClearParticleTable() { Scene().particles.clear(); }

void GrUpdateAndDrawParticleSystems()
{
    if (Scene().particles.empty())
        return;
    const auto running = UpdateParticleTable([](GrParticleSystem& system) {
        system.timer.Update();
        return system.timer.elapsedMs;
    });
    for (GrParticleSystem* system : running)
        DrawParticleSystem(*system);
}
