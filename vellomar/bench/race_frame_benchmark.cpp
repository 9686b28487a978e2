// Vellomar's own speed on Mesa's software renderer (run headless by
// scripts/bench.sh): one real frame of the demo race at 800 x 600 against an
// empty frame, the race set-up, and the start-up to the first menu frame.
// Each runs the real GameProgram in a scratch folder whose data/ links to the
// shipped data, with an 800 x 600 window in its own settings file.
#include "game_program.h"

#include "graphics/gr.h"
#include "input/input_manager.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "screens/sm_intro.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Frames of the demo before the timed ones: the countdown (4 s) and two
// seconds of racing, so every racer, trail and light is moving.
constexpr int kWarmUpFrames = 360;
constexpr int kTimedFrames = 600;
constexpr int kEmptyFrames = 300;
constexpr int kSpaceScancode = 44; // USB HID usage of the space bar

// CPU time of the whole process (the renderer's worker threads too), ms:
// the frame's work, which other programs' load on the machine cannot inflate.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1.0e3 + now.tv_nsec * 1.0e-6;
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which `percent` of the samples lie (nearest rank).
double Percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t rank = static_cast<size_t>(percent / 100.0 * (samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

// A scratch working folder: data/ holds links to the shipped data's folders
// and its own cfg/ with an 800 x 600 window. Removed at the end.
class BenchFolder {
public:
    BenchFolder() : m_Previous(fs::current_path())
    {
        std::string name = (fs::temp_directory_path() / "vellomar-race-bench-XXXXXX").string();
        m_Root = mkdtemp(name.data());
        const fs::path shipped = fs::path(VELLOMAR_SOURCE_DIR) / "data";
        fs::create_directories(m_Root / "data");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "cfg")
                fs::create_directory_symlink(entry.path(), m_Root / "data" / entry.path().filename());
        fs::copy(shipped / "cfg", m_Root / "data" / "cfg");
        std::ofstream(m_Root / "data" / "cfg" / "stconfig.cfg")
            << "Graphics\n\tScreen_Width = 800\n\tScreen_Height = 600\n\tColor_Depth = 32\n\tFull_Screen_Mode = 0\n"
               "Sound\n\tMusicVolume= 70\n\tSoundVolume= 90\n";
        fs::current_path(m_Root);
        SetMessageBoxesHeadless(true);
    }
    ~BenchFolder()
    {
        fs::current_path(m_Previous);
        fs::remove_all(m_Root);
    }

private:
    fs::path m_Previous;
    fs::path m_Root;
};

// Pixels drawn in one demo frame (those that pass the depth test, counted
// once per draw that writes them), divided by the window's pixels: how
// often each pixel is drawn over.
double DrawnPerPixelOfOneFrame(GameProgram& program)
{
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    program.RunDemoFrame();
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 drawn = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &drawn);
    glDeleteQueries(1, &query);
    return static_cast<double>(drawn) / (800.0 * 600.0);
}

DemoOptions LongDemo()
{
    DemoOptions demo;
    demo.laps = 99;
    demo.seed = 1;
    return demo;
}

// One frame of the demo race as the program draws it (events, input, race
// frame with its simulation step, HUD, four racers, thirty pickups with
// their lights, tube, trails, text), unpaced, with the renderer's work
// finished. Reports the median and the 99th percentile of the frame time
// beside those of an empty frame (clear and present) in the same run, and
// the median process CPU time of both, and how often a pixel is drawn over
// in one frame (drawn_per_pixel). Target: a median of 10 ms.
void BM_DemoRaceFrame800x600(benchmark::State& state)
{
    BenchFolder folder;
    GameProgram program(LongDemo());
    if (!program.Initialise() || !program.StartDemo()) {
        state.SkipWithError("the demo race cannot start");
        return;
    }
    GrSetFramePacing(false);
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        program.RunDemoFrame();
    // A shader that does not compile is not drawn, which would time a frame
    // with less in it than the race has.
    if (!ShownMessages().empty()) {
        state.SkipWithError(("the race showed a message: " + ShownMessages().front().text).c_str());
        return;
    }

    std::vector<double> frameMs, frameCpuMs;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMs();
        PumpEvents();
        program.RunDemoFrame();
        glFinish();
        frameMs.push_back(MsSince(start));
        frameCpuMs.push_back(ProcessCpuMs() - cpuStart);
        state.SetIterationTime(frameMs.back() / 1000.0);
    }
    const double drawnPerPixel = DrawnPerPixelOfOneFrame(program);
    program.FinishDemo();

    std::vector<double> emptyMs, emptyCpuMs;
    for (int frame = 0; frame < kEmptyFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMs();
        PumpEvents();
        GrRenderFrame(0);
        glFinish();
        emptyMs.push_back(MsSince(start));
        emptyCpuMs.push_back(ProcessCpuMs() - cpuStart);
    }
    state.counters["p50_ms"] = Percentile(frameMs, 50);
    state.counters["p99_ms"] = Percentile(frameMs, 99);
    state.counters["empty_p50_ms"] = Percentile(emptyMs, 50);
    state.counters["empty_p99_ms"] = Percentile(emptyMs, 99);
    state.counters["cpu_p50_ms"] = Percentile(frameCpuMs, 50);
    state.counters["empty_cpu_p50_ms"] = Percentile(emptyCpuMs, 50);
    state.counters["drawn_per_pixel"] = drawnPerPixel;
    state.counters["gl_errors"] = program.GlErrorCount();
    program.Shutdown();
}

// The race set-up: SM_Race's Init (track, tube, pickups, racers, camera,
// music, HUD) as the demo race runs it. Target: 150 ms.
void BM_RaceInit(benchmark::State& state)
{
    BenchFolder folder;
    GameProgram program(LongDemo());
    if (!program.Initialise()) {
        state.SkipWithError("the program cannot start");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool started = program.StartDemo();
        state.SetIterationTime(MsSince(start) / 1000.0);
        program.FinishDemo();
        if (!started) {
            state.SkipWithError("the demo race cannot start");
            break;
        }
    }
    program.Shutdown();
}

// From the program object's construction to the first drawn frame of the
// menu: start-up (settings, window, device, fonts, managers, sounds,
// states), the intro's first frame (counter first_frame_ms), then its two
// screens skipped by a space-bar tap each (pressed for one frame, let go
// the next, the fastest a key can skip them), the menu's set-up and its first
// frame. Frames are paced at 60 a second as in the game. Target: 1 s.
void BM_StartToFirstMenuFrame(benchmark::State& state)
{
    BenchFolder folder;
    std::vector<double> firstFrameMs;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        GameProgram program;
        if (!program.Initialise()) {
            state.SkipWithError("the program cannot start");
            break;
        }
        PumpEvents();
        program.RunFrame();
        firstFrameMs.push_back(MsSince(start));
        InputManager* input = InputManager::Acquire();
        bool pressed = false;
        for (int frame = 0; frame < 60 && program.States().CurrentIndex() != kMenuStateIndex; ++frame) {
            PlatformEvent key;
            key.type = pressed ? PlatformEventType::KeyUp : PlatformEventType::KeyDown;
            key.scancode = kSpaceScancode;
            input->HandleEvent(key);
            pressed = !pressed;
            PumpEvents();
            program.RunFrame();
        }
        PumpEvents();
        program.RunFrame(); // the menu's first frame of its own
        glFinish();
        const double ms = MsSince(start);
        InputManager::Release();
        state.SetIterationTime(ms / 1000.0);
        if (program.States().CurrentIndex() != kMenuStateIndex) {
            state.SkipWithError("the menu was not reached");
            break;
        }
        program.Shutdown();
    }
    state.counters["first_frame_ms"] = Percentile(firstFrameMs, 50);
}

} // namespace

BENCHMARK(BM_DemoRaceFrame800x600)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceInit)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstMenuFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
