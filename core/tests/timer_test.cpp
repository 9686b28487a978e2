/*
 * Tests Timer, which reads a nanosecond clock function, a steady clock by default, and on each
 * Update sets elapsedMs to the time since the previous Update or since construction; also the
 * global FrameTimer behind FrameDeltaMs.
 */
#include "core/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A clock the test moves by hand, so every interval is exact.
int64_t g_FakeNowNs = 0;
int64_t FakeClock() { return g_FakeNowNs; }

} // namespace

TEST(TimerTest, MeasuresEachIntervalFromThePreviousUpdateWithoutClamping)
{
    g_FakeNowNs = 1'000'000'000;
    Timer timer(FakeClock);

    struct Step {
        int64_t advanceNs;
        double expectedMs;
    } steps[] = {
        {5'000'000, 5.0},       // first Update measures from construction
        {0, 0.0},               // back-to-back Updates: nothing since the last one
        {16'666'667, 16.666667}, // one 60 Hz frame
        {2'000'000'000, 2000.0}, // a 2 s frame is reported in full
        {250'000, 0.25},        // sub-millisecond resolution
    };
    for (const Step& step : steps) {
        g_FakeNowNs += step.advanceNs;
        timer.Update();
        EXPECT_NEAR(timer.elapsedMs, step.expectedMs, 1e-9) << "after advancing " << step.advanceNs << " ns";
    }
    EXPECT_EQ(timer.startCount, 1'000'000'000);
    // The clock ends at 1,000,000,000 plus the steps, 3,021,916,667 ns, and lastCount holds that
    // last reading.
    EXPECT_EQ(timer.lastCount, g_FakeNowNs);
}

TEST(TimerTest, SteadyClockMeasuresRealTimeAndRestartsOnEachUpdate)
{
    Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    timer.Update();
    EXPECT_GE(timer.elapsedMs, 20.0);

    timer.Update();
    EXPECT_GE(timer.elapsedMs, 0.0);
    EXPECT_LT(timer.elapsedMs, 20.0) << "the second Update must not measure from construction";
}

TEST(TimerTest, FrameDeltaMsIsTheFrameTimersLatestMeasurement)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Whatever Update FrameTimer last had came before the sleep, so at least 2 ms have passed
    // since it.
    FrameTimer.Update();
    EXPECT_GE(FrameDeltaMs(), 2.0);
    EXPECT_EQ(FrameDeltaMs(), FrameTimer.elapsedMs);
}
