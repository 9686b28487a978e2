#pragma once
// Tileable value noise for textures: a lattice of hashed values, smoothly
// interpolated, that wraps with the given period so a texture built from it
// repeats without a seam.
#include <cstdint>

class TileNoise {
public:
    // period: lattice cells across one tile (both axes); seed picks the pattern.
    TileNoise(int period, uint32_t seed) : m_Period(period), m_Seed(seed) {}

    // Noise at (x, y) in tile units (0..1 covers one tile), result in 0..1.
    float At(float x, float y) const;

    // Sum of octaves, each twice the frequency and `gain` times the amplitude
    // of the one before; result normalised to 0..1.
    float Fractal(float x, float y, int octaves, float gain = 0.5f) const;

private:
    float Lattice(int ix, int iy, int period) const;
    float AtPeriod(float x, float y, int period) const;

    int m_Period;
    uint32_t m_Seed;
};
