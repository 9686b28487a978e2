/*
 * Schedules frames against absolute deadlines through an injectable clock and sleeper, so tests
 * can drive it with fake time.
 */
#include "platform/frame_limiter.h"

#include <chrono>
#include <thread>

FrameLimiter::FrameLimiter(double framesPerSecond, Clock clock, Sleeper sleeper)
    : m_PeriodNs(static_cast<int64_t>(1e9 / (framesPerSecond > 0 ? framesPerSecond : kGameFramesPerSecond))),
      m_Clock(clock), m_Sleeper(sleeper)
{
}

void FrameLimiter::WaitForNextFrame()
{
    const int64_t now = m_Clock();
    // E.g. with a period of 16.67 ms, waking 40 ms past the deadline restarts the schedule instead
    // of running short frames.
    if (m_NextDeadline < 0 || now - m_NextDeadline > m_PeriodNs) {
        m_NextDeadline = now + m_PeriodNs;
        return;
    }
    if (now < m_NextDeadline)
        m_Sleeper(m_NextDeadline - now);
    m_NextDeadline += m_PeriodNs;
}

int64_t FrameLimiter::SteadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void FrameLimiter::SleepNs(int64_t ns)
{
    std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}
