#pragma once
// FrameLimiter: holds the frame rate at a fixed number of frames per second.
//
// The race runs at least one fixed 1/60 s physics step every frame and
// catches up after slow frames (race/simulation_steps.h), so frames faster
// than 60 a second would speed the race up. Presenting with vsync holds 60 on
// a 60 Hz display only; the limiter also caps faster displays and displays
// without vsync by sleeping until the next deadline.
// Deadlines are absolute (each one period after the previous), so short
// oversleeps do not add up; a frame that ran more than a whole period late
// starts a fresh schedule instead of being followed by a burst of short ones.
#include <cstdint>

class FrameLimiter {
public:
    using Clock = int64_t (*)();           // monotonic reading, nanoseconds
    using Sleeper = void (*)(int64_t ns);  // sleeps about ns nanoseconds

    static constexpr double kGameFramesPerSecond = 60.0;

    FrameLimiter() : FrameLimiter(kGameFramesPerSecond) {}
    explicit FrameLimiter(double framesPerSecond, Clock clock = SteadyNs, Sleeper sleeper = SleepNs);

    // Call once per frame after presenting: returns when the next frame may
    // start. The first call only starts the schedule.
    void WaitForNextFrame();

    int64_t PeriodNs() const { return m_PeriodNs; }

    static int64_t SteadyNs();
    static void SleepNs(int64_t ns);

private:
    int64_t m_PeriodNs;
    Clock m_Clock;
    Sleeper m_Sleeper;
    int64_t m_NextDeadline = -1; // -1: no schedule yet
};
