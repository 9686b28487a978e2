#pragma once
// ScriptedRandom: a GameRandom that returns the draws a test lists, in order,
// and counts them; past the end of the list it repeats the last (0 when the
// list is empty).
#include "game/game_random.h"

#include <algorithm>
#include <vector>

class ScriptedRandom : public GameRandom {
public:
    explicit ScriptedRandom(std::vector<int> draws = {}) : m_Draws(std::move(draws)) {}
    void Seed(unsigned seed) override { seeds.push_back(seed); }
    int Next() override
    {
        const int value = m_Draws.empty() ? 0 : m_Draws[std::min(drawCount, m_Draws.size() - 1)];
        ++drawCount;
        return value;
    }

    size_t drawCount = 0;
    std::vector<unsigned> seeds;

private:
    std::vector<int> m_Draws;
};
