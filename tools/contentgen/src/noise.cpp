/*
 * Value noise that wraps. Integer lattice points are hashed to values in 0..1 and wrapped by the
 * period, so opposite tile edges match. The values are blended with a smoothstep curve, and
 * Fractal sums octaves of doubling period.
 */
#include "noise.h"

#include <cmath>

namespace {

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

float TileNoise::Lattice(int ix, int iy, int period) const
{
    // Positive modulo: with period 4, -1 wraps to 3 and cell 4 equals cell 0.
    ix = ((ix % period) + period) % period;
    iy = ((iy % period) + period) % period;
    // The period is mixed into the seed, so each octave gets its own pattern. The low 24 bits
    // divided by 16777215 give 0..1.
    return (Hash(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy), m_Seed + static_cast<uint32_t>(period)) &
            0xFFFFFF) / 16777215.0f;
}

float TileNoise::AtPeriod(float x, float y, int period) const
{
    float fx = x * period, fy = y * period;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    float a = Lattice(ix, iy, period), b = Lattice(ix + 1, iy, period);
    float c = Lattice(ix, iy + 1, period), d = Lattice(ix + 1, iy + 1, period);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float TileNoise::At(float x, float y) const { return AtPeriod(x, y, m_Period); }

float TileNoise::Fractal(float x, float y, int octaves, float gain) const
{
    float sum = 0, amplitude = 1, total = 0;
    int period = m_Period;
    for (int i = 0; i < octaves; ++i) {
        sum += AtPeriod(x, y, period) * amplitude;
        total += amplitude;
        amplitude *= gain;
        period *= 2;
    }
    return sum / total;
}
