#include "platform/frame_limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A clock that only moves when the test or the limiter's sleep moves it.
int64_t g_Now = 0;
std::vector<int64_t> g_Sleeps;

int64_t FakeClock() { return g_Now; }
void FakeSleep(int64_t ns)
{
    g_Sleeps.push_back(ns);
    g_Now += ns;
}

class FrameLimiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Now = 1'000'000'000;
        g_Sleeps.clear();
    }
    static constexpr int64_t kPeriod = 1'000'000'000 / 60;
    FrameLimiter m_Limiter{60.0, FakeClock, FakeSleep};

    // One frame that works for workNs, then waits.
    void Frame(int64_t workNs)
    {
        g_Now += workNs;
        m_Limiter.WaitForNextFrame();
    }
};

TEST_F(FrameLimiterTest, FastFramesAreHeldToSixtyPerSecond)
{
    const int64_t start = g_Now;
    m_Limiter.WaitForNextFrame(); // starts the schedule
    for (int i = 0; i < 60; ++i)
        Frame(2'000'000);
    EXPECT_EQ(m_Limiter.PeriodNs(), kPeriod);
    EXPECT_EQ(g_Now - start, 60 * kPeriod);
    for (int64_t sleep : g_Sleeps)
        EXPECT_EQ(sleep, kPeriod - 2'000'000);
}

TEST_F(FrameLimiterTest, AShortOverrunIsMadeUpByTheNextFrame)
{
    m_Limiter.WaitForNextFrame();
    const int64_t start = g_Now;
    Frame(kPeriod + 3'000'000); // 3 ms late: no sleep
    Frame(1'000'000);           // back on the schedule of the first deadline
    EXPECT_EQ(g_Sleeps.size(), 1u);
    EXPECT_EQ(g_Now - start, 2 * kPeriod);
}

TEST_F(FrameLimiterTest, AFrameMoreThanAPeriodLateStartsAFreshSchedule)
{
    m_Limiter.WaitForNextFrame();
    Frame(5 * kPeriod); // a hitch, e.g. loading a race
    EXPECT_TRUE(g_Sleeps.empty());
    const int64_t afterHitch = g_Now;
    Frame(1'000'000); // no burst of unslept frames to catch up
    EXPECT_EQ(g_Now - afterHitch, kPeriod);
}

TEST_F(FrameLimiterTest, TheRealClockSleepsAboutOnePeriod)
{
    FrameLimiter limiter(200.0); // real clock: 5 ms frames keep the test short
    limiter.WaitForNextFrame();
    const int64_t start = FrameLimiter::SteadyNs();
    for (int i = 0; i < 4; ++i)
        limiter.WaitForNextFrame();
    const int64_t elapsed = FrameLimiter::SteadyNs() - start;
    EXPECT_GE(elapsed, 4 * limiter.PeriodNs() - limiter.PeriodNs() / 2);
}

} // namespace
