/*
 * Simulates particle emitters on the CPU. InitialiseParticle gives a slot a particle with a random
 * life, size, alpha, gravity and colour, and a velocity inside a cone around the emission
 * direction. UpdateParticleSystem moves the emitter, ages and moves the live particles, removes
 * dead ones and emits new ones into the free slots after them. Live particles always fill slots 0
 * to particleCount-1. StartParticleSystem must run first, because it allocates the slots the other
 * functions write into. All randomness comes from the system's own randomState, so the same seed
 * and elapsed times repeat the same run.
 */
#include "particle_system.h"

#include <algorithm>
#include <cmath>

#include "object_record.h"

namespace {

void Normalise(float v[3])
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector is left as it is rather than divided by zero.
    if (length > 0) {
        v[0] /= length;
        v[1] /= length;
        v[2] /= length;
    }
}

// Turns v by the rotation that takes the (slightly long) up vector onto the
// emission direction d, so the emission cone opens around d.
void TurnFromUpTowards(const float d[3], float v[3])
{
    const float up[3] = {0, 1.00001f, 0};
    // The rotation axis is up × d, which is perpendicular to both vectors.
    float axis[3] = {up[1] * d[2] - up[2] * d[1], up[2] * d[0] - up[0] * d[2], up[0] * d[1] - up[1] * d[0]};
    const float axisLength = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    // When d is parallel to up, the cross product is (near) zero: for example, d = (0, -1, 0)
    // gives axis (0, 0, 0).
    if (axisLength < 1e-6f) {
        // d is straight up or straight down: no axis to turn about. Straight
        // down mirrors the cone, straight up keeps it.
        if (d[1] < 0)
            for (int i = 0; i < 3; ++i)
                v[i] = -v[i];
        return;
    }
    for (float& c : axis)
        c /= axisLength;
    // Because up is slightly longer than 1, the dot product with a unit d can reach 1.00001; the
    // clamp keeps acos defined.
    const float cosine = std::clamp(up[0] * d[0] + up[1] * d[1] + up[2] * d[2], -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float c = std::cos(angle), s = std::sin(angle);
    const float kDotV = axis[0] * v[0] + axis[1] * v[1] + axis[2] * v[2];
    const float kCrossV[3] = {axis[1] * v[2] - axis[2] * v[1], axis[2] * v[0] - axis[0] * v[2],
                              axis[0] * v[1] - axis[1] * v[0]};
    // Rodrigues' rotation of v by the angle about the unit axis.
    for (int i = 0; i < 3; ++i)
        v[i] = v[i] * c + kCrossV[i] * s + axis[i] * kDotV * (1 - c);
}

int Draw15Bits(uint32_t& state)
{
    // A linear congruential step; the bits from 16 upward, masked to 15 bits, give 0..32767.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

} // namespace

float RandomSigned(GrParticleSystem& system)
{
    const int a = Draw15Bits(system.randomState);
    const int b = Draw15Bits(system.randomState);
    // The difference of two uniform draws peaks at 0. For example, a = 32767 and b = 0 give 1,
    // while equal draws give 0.
    return static_cast<float>(a - b) / 32767.0f;
}

void InitialiseParticle(GrParticleSystem& s, GrParticle& p)
{
    // Each property is its base plus RandomSigned times its variation, and its rate is (end -
    // start) / life, so it reaches the end value as age reaches life. For example, size 2, end 0
    // and life 4 give a rate of -0.5 per second.
    p.life = RandomSigned(s) * s.lifeVariation + s.life;
    p.size = RandomSigned(s) * s.sizeVariation + s.sizeStart;
    p.sizeRate = (s.sizeEnd - p.size) / p.life;
    p.alpha = RandomSigned(s) * s.alphaVariation + s.alphaStart;
    p.alphaRate = (s.alphaEnd - p.alpha) / p.life;
    p.gravity = RandomSigned(s) * s.gravityVariation + s.gravityStart;
    p.gravityRate = (s.gravityEnd - p.gravity) / p.life;
    // A single random value r is shared by all four channels, so every channel of one particle is
    // shifted in step.
    const float r = RandomSigned(s);
    for (int i = 0; i < 4; ++i) {
        // The min caps only the random offset and the rate at 1, not the resulting colour.
        p.colour[i] = s.colourStart[i] + std::min(s.colourVariation[i] * r, 1.0f);
        p.colourRate[i] = std::min((s.colourEnd[i] - p.colour[i]) / p.life, 1.0f);
    }
    p.age = 0;
    std::fill(p.offset, p.offset + 3, 0.0f);
    std::copy(s.position, s.position + 3, p.previousOffset);

    // Theta picks any direction around the cone's axis; phi picks the tilt from +y, up to
    // directionRandomness either way.
    const float theta = RandomSigned(s) * 6.283185f;
    const float phi = RandomSigned(s) * s.directionRandomness;
    float v[3] = {std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)};
    TurnFromUpTowards(s.emissionDirection, v);
    Normalise(v);
    const float speed = RandomSigned(s) * s.speedVariation + s.speed;
    for (int i = 0; i < 3; ++i)
        p.velocity[i] = v[i] * speed;
}

void StartParticleSystem(GrParticleSystem& system, uint32_t seed)
{
    system.randomState = seed;
    // All kMaxParticlesPerSystem slots are allocated here, so later emission only writes into
    // existing slots.
    system.particles.assign(kMaxParticlesPerSystem, GrParticle{});
    system.particleCount = std::min(system.particleCount, kMaxParticlesPerSystem);
    for (unsigned i = 0; i < system.particleCount; ++i)
        InitialiseParticle(system, system.particles[i]);
}

ParticleRun UpdateParticleSystem(GrParticleSystem& s, double elapsedMs)
{
    float dt = static_cast<float>(elapsedMs * 0.001);
    // A gap outside 0..1 second counts as no time: 1500 ms gives dt = 1.5, which becomes 0.
    if (dt > 1 || dt < 0)
        dt = 0;
    s.age += dt;
    // A negative lifespan emits for ever, so such a system never finishes,
    // even in a moment when all its particles have died.
    if (s.lifespan >= 0 && s.age >= s.lifespan && s.particleCount == 0)
        return ParticleRun::Finished;

    if (s.moving) {
        // For a moving emitter, previousPosition keeps the position from before this step.
        std::copy(s.position, s.position + 3, s.previousPosition);
        for (int i = 0; i < 3; ++i)
            s.position[i] += s.step[i];
    }
    // An attached emitter follows its object, and because this runs after the step it overrides
    // any step movement.
    if (s.attached && s.attachedObject) {
        std::copy(s.position, s.position + 3, s.previousPosition);
        ObjectPosition(*s.attachedObject, s.position);
    }
    if (s.trail && s.attachedObject) {
        float motion[3];
        // Motion points from the new position back to the old one, so a trail emits behind the
        // moving object.
        for (int i = 0; i < 3; ++i)
            motion[i] = s.previousPosition[i] - s.position[i];
        // A still emitter keeps its direction instead of getting a zero one.
        if (motion[0] != 0 || motion[1] != 0 || motion[2] != 0) {
            Normalise(motion);
            std::copy(motion, motion + 3, s.emissionDirection);
        }
    }

    // i advances only past particles that survive, because a dead slot is refilled and checked
    // again.
    for (unsigned i = 0; i < s.particleCount;) {
        GrParticle& p = s.particles[i];
        p.age += dt;
        if (p.age < p.life) {
            p.gravity += dt * p.gravityRate;
            std::copy(p.offset, p.offset + 3, p.previousOffset);
            for (int k = 0; k < 3; ++k)
                p.offset[k] += (p.velocity[k] + s.gravityDirection[k] * p.gravity) * dt;
            p.alpha += dt * p.alphaRate;
            p.size += dt * p.sizeRate;
            for (int k = 0; k < 4; ++k)
                p.colour[k] += p.colourRate[k] * dt;
            // Alpha overwrites colour channel 3 each frame, so the alpha channel follows alpha and
            // its rate, not colourRate[3].
            p.colour[3] = p.alpha;
            ++i;
        } else {
            // The last live particle moves into the dead slot, and order is not kept. For example,
            // with 5 live particles, if slot 1 dies then slot 4 is copied into it, the count
            // becomes 4, and the copy is updated in this same pass.
            p = s.particles[s.particleCount - 1];
            --s.particleCount;
        }
    }

    if (s.age <= s.lifespan || s.lifespan < 0) {
        // A negative or absurd rate from the file emits nothing.
        const float wanted = dt * s.particlesPerSecond;
        // The wanted count is rounded to the nearest whole number: dt 0.016 at 40 per second is
        // 0.64, so one particle is emitted.
        long n = wanted >= 0 && wanted < 1e9f ? std::lround(wanted) : 0;
        const long count = s.particleCount;
        const long limit = std::min<long>(s.maxParticles, kMaxParticlesPerSystem);
        // Emission stops one short of the limit. With limit 10000, count 9990 and n = 20, n
        // becomes 9, leaving 9999 live particles.
        if (count + n >= limit)
            n = std::max(0L, limit - count - 1);
        for (long k = 0; k < n; ++k)
            InitialiseParticle(s, s.particles[count + k]);
        s.particleCount += static_cast<unsigned>(n);
    }
    return ParticleRun::Running;
}

void ParticleWorldPosition(const GrParticleSystem& s, const GrParticle& p, float out[3])
{
    float up[3] = {0, 0, 0};
    // Without an attached object the up axis stays zero, so there is no 5.5-unit drop.
    if (s.attachedObject)
        ObjectUpAxis(*s.attachedObject, up);
    for (int i = 0; i < 3; ++i)
        out[i] = s.position[i] + p.offset[i] - 5.5f * up[i];
}
