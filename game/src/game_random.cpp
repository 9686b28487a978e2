#include "game/game_random.h"

int SeededRandom::Next()
{
    // The classic 31-bit LCG step, high bits taken: 15 bits per draw.
    m_State = m_State * 1103515245u + 12345u;
    return static_cast<int>((m_State >> 16) & kMax);
}
