/*
 * Writes the particle system files and the two sprite images they use. ParticleSettings holds one
 * system's values in the order ParticleText prints them, so the aggregate initialisers in
 * Explosion and Trail must list values in field order. One explosion file is written, plus one
 * trail file per racer, named by RacerTrailFile and coloured from that racer's glow and hull. The
 * white flare and fireball textures are then saved as PNG.
 */
#include "particle_files.h"

#include "catalogue.h"
#include "image_files.h"
#include "noise.h"
#include "text_format.h"

#include <cmath>

namespace {

struct ParticleSettings {
    int startingParticles, maxParticles;
    float particlesPerSecond, lifespan, directionRandomness;
    int moving;
    const char* texture;
    // Each group of three is a start value, a random variation and an end value.
    float gravityStart, gravityVariation, gravityEnd;
    float sizeStart, sizeVariation, sizeEnd;
    float alphaStart, alphaVariation, alphaEnd;
    Color colorStart, colorVariation, colorEnd;
    float speed, speedVariation;
    float life, lifeVariation;
};

// The layout the particle loader scans, label for label.
std::string ParticleText(const ParticleSettings& s)
{
    std::string t;
    t += Format("Starting Particles   : %d\n", s.startingParticles);
    t += Format("Max Particles        : %d\n", s.maxParticles);
    // %f prints six decimals, so 0.3 appears as 0.300000.
    t += Format("Particles Per Second : %f\n", s.particlesPerSecond);
    t += Format("Lifespan             : %f\n", s.lifespan);
    t += Format("Direction Randomness : %f\n", s.directionRandomness);
    t += Format("MOVING?              : %d\n", s.moving);
    // Blank lines separate the groups. The texture is the bare file name that SaveImage later
    // stores under data\images.
    t += Format("Texture              : %s\n\n", s.texture);
    t += Format("Gravity Start        : %f\n", s.gravityStart);
    t += Format("Gravity Variation    : %f\n", s.gravityVariation);
    t += Format("Gravity End          : %f\n\n", s.gravityEnd);
    t += Format("Size Start           : %f\n", s.sizeStart);
    t += Format("Size Variation       : %f\n", s.sizeVariation);
    t += Format("Size End             : %f\n\n", s.sizeEnd);
    t += Format("Alpha Start          : %f\n", s.alphaStart);
    t += Format("Alpha Variation      : %f\n", s.alphaVariation);
    t += Format("Alpha End            : %f\n\n", s.alphaEnd);
    // Colours are written as r,g,b only; transparency comes from the Alpha lines instead.
    auto rgb = [](const Color& c) { return Format("%f,%f,%f", c.r, c.g, c.b); };
    t += "Color Start          : " + rgb(s.colorStart) + "\n";
    t += "Color Variation      : " + rgb(s.colorVariation) + "\n";
    t += "Color End            : " + rgb(s.colorEnd) + "\n\n";
    t += Format("Speed                : %f\n", s.speed);
    t += Format("Speed Variation      : %f\n\n", s.speedVariation);
    t += Format("Life                 : %f\n", s.life);
    t += Format("Life Variation       : %f\n", s.lifeVariation);
    return t;
}

// A ball of fire: 300 particles at once in every direction, a short burst
// more, then nothing; each grows and cools from yellow to dark red.
ParticleSettings Explosion()
{
    return {300, 800, 500, 0.3f, 3.14159f, 0, "fireball.png",
            0, 2, -12,  // rising a little as it burns out
            5, 2, 16,
            1, 0, 0,
            {1.0f, 0.85f, 0.4f}, {0.0f, 0.1f, 0.1f}, {0.7f, 0.12f, 0.02f},
            38, 18,
            1.1f, 0.35f};
}

// Engine wash: emitted for ever, streaming back from the craft in its glow
// colour (lifespan -1 never stops the system).
ParticleSettings Trail(const RacerInfo& racer)
{
    // The colour starts at the racer's glow and ends at hull.Scaled(0.5f). Start count 0 with 140
    // per second means the trail builds up over time rather than bursting.
    ParticleSettings s{0, 300, 140, -1, 0.22f, 0, "flare.png",
                       0, 0, 0,
                       3.2f, 0.6f, 0.4f,
                       0.9f, 0.1f, 0,
                       racer.glow, {0.05f, 0.05f, 0.05f}, racer.hull.Scaled(0.5f),
                       34, 6,
                       0.4f, 0.1f};
    return s;
}

// White sprites: the particle colour tints them.
Image Flare()
{
    Image image(64, 64);
    image.Fill([](float x, float y) {
        float d = std::hypot(x - 32, y - 32) / 32;
        // A soft falloff plus a bright core. At the centre d = 0 gives 1 + 0.6, clamped to 1. At d
        // = 0.5 it gives 0.5^2.2 ≈ 0.22 plus 0.6·e^-10 ≈ 0, so about 0.22.
        float a = Clamp01(std::pow(Clamp01(1 - d), 2.2f) + 0.6f * std::exp(-d * d * 40));
        return Color{1, 1, 1, a};
    });
    return image;
}

Image Fireball()
{
    TileNoise puff(4, 91);
    Image image(64, 64);
    image.Fill([&](float x, float y) {
        float d = std::hypot(x - 32, y - 32) / 32;
        // Noise is sampled in tile units (x/64), so one tile of four lattice cells spans the
        // sprite.
        float n = puff.Fractal(x / 64, y / 64, 4);
        // Alpha falls with distance and is made lumpy by the noise. The -0.1 bias clears the rim:
        // at d = 1 the value is -0.1, clamped to 0. At the centre with n = 0.5 it is 1.34, clamped
        // to 1.
        float a = Clamp01((1 - d) * 1.6f * (0.55f + 0.7f * n) - 0.1f);
        return Color{1, 0.9f + 0.1f * n, 0.8f + 0.2f * n, a};
    });
    return image;
}

} // namespace

void WriteParticleFiles(OutputTree& out)
{
    // Only the explosion has a fixed file name; trail file names come from RacerTrailFile.
    out.WriteText("data\\ps\\explode.psys", ParticleText(Explosion()));
    for (const RacerInfo& racer : Racers())
        out.WriteText(RacerTrailFile(racer), ParticleText(Trail(racer)));
    SaveImage(out, Flare(), "flare.png");
    SaveImage(out, Fireball(), "fireball.png");
}
