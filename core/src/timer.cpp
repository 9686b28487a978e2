/*
 * Defines the global frame clock and turns nanosecond clock differences into milliseconds:
 * 2,500,000 ns between Updates give 2.5.
 */
#include "core/timer.h"

#include <chrono>

Timer FrameTimer;

int64_t Timer::SteadyClockNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

Timer::Timer(Clock clock)
    : m_Clock(clock)
{
    startCount = lastCount = m_Clock();
}

void Timer::Update()
{
    const int64_t now = m_Clock();
    elapsedMs = static_cast<double>(now - lastCount) / 1.0e6;
    lastCount = now;
}
