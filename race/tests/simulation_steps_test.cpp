#include "race/simulation_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps run over `frames` frames of frameMs each (time added after each
// frame's steps, as the race measures it).
std::vector<int> StepsPerFrame(double frameMs, int frames)
{
    SimulationSteps steps;
    std::vector<int> taken;
    for (int i = 0; i < frames; ++i) {
        taken.push_back(steps.TakeSteps());
        steps.AddTime(frameMs);
    }
    return taken;
}

int Total(const std::vector<int>& steps)
{
    int total = 0;
    for (int s : steps)
        total += s;
    return total;
}

TEST(SimulationSteps, StepsFollowRaceTimeAtEveryFrameRateUpToFourPerFrame)
{
    struct Case {
        double frameMs;
        int minPerFrame, maxPerFrame;
    };
    const Case cases[] = {
        {1000.0 / 60.0, 1, 1}, // 60 fps: one step a frame, as always
        {1000.0 / 30.0, 1, 2},
        {1000.0 / 20.0, 1, 3},
        {1000.0 / 15.0, 1, 4},
    };
    for (const Case& c : cases) {
        const int frames = static_cast<int>(10000.0 / c.frameMs); // ten seconds
        const std::vector<int> taken = StepsPerFrame(c.frameMs, frames);
        const double simulatedMs = Total(taken) * SimulationSteps::kStepMs;
        // The steps of a frame cover the time measured up to the frame before.
        EXPECT_NEAR(simulatedMs, (frames - 1) * c.frameMs, 1.0 * SimulationSteps::kStepMs) << c.frameMs;
        for (size_t i = 1; i < taken.size(); ++i) {
            EXPECT_GE(taken[i], c.minPerFrame) << c.frameMs;
            EXPECT_LE(taken[i], c.maxPerFrame) << c.frameMs;
        }
    }
}

TEST(SimulationSteps, UnevenFramesAroundSixtyAFrameStillRunOneStepEach)
{
    SimulationSteps steps;
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(steps.TakeSteps(), 1) << i;
        steps.AddTime(i % 2 ? 15.2 : 18.1);
    }
}

TEST(SimulationSteps, ASlowMachineRunsFourStepsAFrameAndDoesNotPileUpDebt)
{
    SimulationSteps steps;
    steps.AddTime(2000.0); // a frame that took two seconds
    EXPECT_EQ(steps.TakeSteps(), 4);
    EXPECT_LE(steps.OwedMs(), SimulationSteps::kStepMs);
    steps.AddTime(1000.0 / 60.0);
    EXPECT_LE(steps.TakeSteps(), 2); // no burst of catch-up frames afterwards
}

} // namespace
