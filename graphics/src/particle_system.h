#pragma once
// Particle systems: an emitter that spawns short-lived sprites from a .psys
// settings file, moves them under their velocity and a gravity that changes
// over each particle's life, and fades their colour, alpha and size.
//
// Records live in the particle table behind stable pointers (they never move
// while the table grows or shrinks); all particles of a record are allocated
// once, when it is loaded, so running a system allocates nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "core/timer.h"

struct GrObject;

constexpr unsigned kMaxParticlesPerSystem = 10000;

struct GrParticle {
    float previousOffset[3] = {};
    float offset[3] = {};   // position relative to the emitter
    float velocity[3] = {}; // units per second
    float colour[4] = {};   // r, g, b, a
    float colourRate[4] = {};
    float age = 0, life = 0; // seconds
    float size = 0, sizeRate = 0;
    float alpha = 0, alphaRate = 0;
    float gravity = 0, gravityRate = 0;
};

struct GrParticleSystem {
    float previousPosition[3] = {};
    float position[3] = {};
    float step[3] = {};
    float gravityDirection[3] = {0, -1, 0};
    float emissionDirection[3] = {-1, 0, 0};
    float particlesPerSecond = 40;
    unsigned particleCount = 1000;  // live particles
    unsigned maxParticles = kMaxParticlesPerSystem;
    float age = 0;                  // seconds since the start
    float lifespan = 60;            // seconds of emission; negative: for ever
    float directionRandomness = 2.0f; // half-angle of the emission cone, radians
    bool moving = false;
    bool attached = false;
    bool trail = false;
    GrObject* attachedObject = nullptr;
    float gravityStart = 0, gravityVariation = 0, gravityEnd = 0;
    float sizeStart = 0, sizeVariation = 0, sizeEnd = 0;
    float alphaStart = 0, alphaVariation = 0, alphaEnd = 0;
    float colourStart[4] = {1, 1, 1, 1};
    float colourVariation[4] = {1, 1, 1, 1};
    float colourEnd[4] = {1, 1, 1, 1};
    float speed = 0, speedVariation = 0;
    float life = 0, lifeVariation = 0; // seconds
    std::string texture;               // image of the sprite, from the file
    std::vector<GrParticle> particles; // kMaxParticlesPerSystem slots
    Timer timer;                       // time between updates of this system
    GrObject* sprite = nullptr;        // hidden sprite whose shader draws the particles
    bool keep = true;                  // false: removed at its next running update
    uint32_t randomState = 1;          // generator behind RandomSigned
};

// Reads the .psys fields from text in their fixed order; from the first line
// that does not fit its format on, the fields keep their defaults. Counts are
// clamped to what the record can hold (0..10000). Returns the label of that
// first line ("Max Particles"), or "" when every field up to "Life" was read
// ("Life Variation" may be left out).
std::string ParseParticleFile(const std::string& text, GrParticleSystem& system);

// A value in [-1, 1]: the difference of two draws of 0..32767, over 32767.
float RandomSigned(GrParticleSystem& system);

// Gives slot p a new particle at the emitter (velocity, life, rates).
void InitialiseParticle(GrParticleSystem& system, GrParticle& p);

// Sizes the particle table and starts particles 0..count-1.
void StartParticleSystem(GrParticleSystem& system, uint32_t seed);

enum class ParticleRun { Running, Finished };

// Advances the system by elapsedMs (a gap above one second counts as 0):
// moves the emitter, ages, moves and kills particles, emits new ones.
ParticleRun UpdateParticleSystem(GrParticleSystem& system, double elapsedMs);

// Where particle p is drawn: emitter position + offset, lowered along the
// attached object's up axis by 5.5 units.
void ParticleWorldPosition(const GrParticleSystem& system, const GrParticle& p, float out[3]);
