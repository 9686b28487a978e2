// Achieved frame rate of the sleep-based limiter alone (no rendering): the
// "fps" counter should read 60 with a little work per frame.
#include "platform/frame_limiter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

static void BM_LimitedFrameRate(benchmark::State& state)
{
    const auto work = std::chrono::milliseconds(state.range(0));
    FrameLimiter limiter;
    limiter.WaitForNextFrame();
    int64_t frames = 0;
    const int64_t start = FrameLimiter::SteadyNs();
    for (auto _ : state) {
        std::this_thread::sleep_for(work); // stands in for a frame's work
        limiter.WaitForNextFrame();
        ++frames;
    }
    const double seconds = (FrameLimiter::SteadyNs() - start) / 1e9;
    state.counters["fps"] = frames / seconds;
}
BENCHMARK(BM_LimitedFrameRate)->Arg(0)->Arg(5)->Arg(12)->Iterations(180)->UseRealTime()->Unit(benchmark::kMillisecond);
