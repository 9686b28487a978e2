#include "race/simulation_steps.h"

#include <algorithm>
#include <cmath>

int SimulationSteps::TakeSteps()
{
    // Round to the nearest whole step, so that frames of slightly uneven
    // length around 1/60 s still run one step each.
    const int owed = static_cast<int>(std::floor(m_OwedMs / kStepMs + 0.5));
    const int steps = std::clamp(owed, 1, kMaxStepsPerFrame);
    m_OwedMs = std::clamp(m_OwedMs - steps * kStepMs, -kStepMs, kStepMs);
    return steps;
}
