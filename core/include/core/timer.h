#pragma once
// Timer: a millisecond stopwatch. Each Update measures the time since the
// previous Update (or since construction, for the first call).
//
// A user that needs a clean interval (entering a screen, starting a race)
// calls Update once and discards the result; the next Update then measures
// from that moment.
#include <cstdint>

class Timer {
public:
    // A monotonic clock reading in nanoseconds. Tests pass their own.
    using Clock = int64_t (*)();

    // Reads the clock once; the first Update measures from here.
    explicit Timer(Clock clock = SteadyClockNs);

    // Stores in elapsedMs the milliseconds since the previous Update.
    // One clock call, no allocation; never clamped or smoothed.
    void Update();

    // std::chrono::steady_clock in nanoseconds: the clock the game runs on.
    static int64_t SteadyClockNs();

    double elapsedMs = 0;   // result of the latest Update, milliseconds
    int64_t startCount = 0; // clock reading at construction, nanoseconds
    int64_t lastCount = 0;  // clock reading at the latest Update, nanoseconds

private:
    Clock m_Clock;
};

// The game's frame clock, updated once at the start of every frame.
// A static object: it starts before main, so the first frame's measurement
// covers the whole start-up (nothing uses it).
extern Timer FrameTimer;

// Milliseconds the previous frame took (FrameTimer's latest measurement).
inline double FrameDeltaMs() { return FrameTimer.elapsedMs; }
