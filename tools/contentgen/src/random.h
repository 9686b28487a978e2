#pragma once
// Random: a small seeded generator (SplitMix64) whose sequence is the same
// on every machine and library version, so generated content is reproducible.
// std::uniform_*_distribution is not: its results differ between libraries.
#include <cstdint>

class Random {
public:
    explicit Random(uint64_t seed) : m_State(seed) {}

    // Next raw 64-bit value.
    uint64_t Next()
    {
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform integer in [0, n), n > 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t m_State;
};
