// Achieved frame rate of GrRenderFrame at the game's default 800 x 600 (on
// the desktop when there is one, offscreen otherwise), with a line of text
// and a few lines queued per frame as the editor does. The "fps" counter
// should read 60: frames are capped there.
#include "graphics/gr.h"
#include "platform/display_check.h"
#include "platform/message_box.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

static void BM_RenderFrameRate(benchmark::State& state)
{
    SetMessageBoxesHeadless(true);
    if (!MissingDisplayReason().empty())
        setenv("SDL_VIDEODRIVER", "offscreen", 1); // no desktop: measure offscreen
    if (GrInitialize("Vellomar benchmark", 800, 600, 32, false) != 0) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    const int font = GrCreateFont("Ariel", 12);
    GrSetOrthoProjection();
    CustomVertexXYZCUV lines[64];
    for (int i = 0; i < 64; ++i) {
        lines[i].x = static_cast<float>(i * 10 - 320);
        lines[i].y = static_cast<float>((i % 2) * 200 - 100);
        lines[i].color = 0xFFB48080;
    }
    GrRenderFrame(); // starts the limiter's schedule
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        GrDrawText(font, 10, 564, "Length: %f", 1234.5);
        GrDrawLines(lines, 64);
        GrRenderFrame();
        ++frames;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = frames / seconds.count();
    GrShutdown();
}
BENCHMARK(BM_RenderFrameRate)->Iterations(180)->UseRealTime()->Unit(benchmark::kMillisecond);
