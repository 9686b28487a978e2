#pragma once
// Particle systems: emitters of short-lived sprites, read from .psys files
// and updated and drawn by every GrRenderFrame (one draw call per system).
//
// Ownership: the library owns every system. A GrParticleSystem* stays valid
// (its record never moves) until the system leaves the table: at its next
// running update after its keep mark was cleared, or at GrResetScene.
// Units: world units and seconds; directions need not be unit length.
struct GrObject;
struct GrParticleSystem;

// Loads the particle file and starts the system at pos (3 floats), with the
// per-frame step, the emission direction and the gravity direction (each 3
// floats, normalised; null keeps the file's defaults). Null when the file
// cannot be opened. A file whose values stop before "Life" still gives a
// system (the rest at their defaults) and is told once, naming the file.
GrParticleSystem* GrCreateParticleSystem(const char* strFile, const float* pos = nullptr, const float* step = nullptr,
                                         const float* direction = nullptr, const float* gravity = nullptr);

// Emitter position.
void GrSetParticleSystemPosition(float x, float y, float z, GrParticleSystem* ps);

// The emitter follows obj's position from the next update on; destroying
// obj detaches it (the emitter then stays where it was).
void GrAttachParticleSystem(GrParticleSystem* ps, GrObject* obj);

// Emission direction follows the emitter's motion (away from where it moved).
void GrSetParticleTrail(GrParticleSystem* ps);

// Clears / sets the keep mark of every system attached to obj: cleared
// systems leave at their next running update.
void GrKillParticleSystemsOf(const GrObject* obj);
void GrReviveParticleSystemsOf(const GrObject* obj);
// true while a system attached to obj is in the table (it has not left).
bool GrHasParticleSystemsOf(const GrObject* obj);

// Live particles of all systems.
int GrParticleCount();
