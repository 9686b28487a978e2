// One race-like frame at 800x600 on the software renderer: a lit mesh of
// 12,000 triangles filling the screen, 100 lines of text and 10,000 live
// sparks of about six pixels. The frame
// steps are run as GrRenderFrame runs them, without presenting (presenting
// waits for the 60 Hz frame limiter), and glFinish makes the GPU work count.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "camera_list.h"
#include "particle_system.h"
#include "device.h"
#include "graphics/gr.h"
#include "platform/message_box.h"
#include "scene_draw.h"
#include "text_queue.h"

namespace {

// MakeMesh lays out kGridSide + 1 = 79 vertices a side, so 78 x 78 squares of two triangles each
// are available. The index loops stop once 3 * kTriangles indices are queued, which is 6,000
// squares or exactly 12,000 triangles.
constexpr int kGridSide = 78; // 2 * 77 * 77 = 11,858 triangles
constexpr int kTriangles = 12000;

// What a frame holds (the benchmark's argument is a sum of these).
enum FramePart { kMesh = 1, kText = 2, kParticles = 4 };

// A gently waved sheet of kTriangles triangles facing the camera.
GrObject* MakeMesh()
{
    std::vector<CustomVertexXYZCUV> vertices;
    std::vector<uint16_t> indices;
    // side * side = 6,241 vertices, below 65,536, so every index fits the uint16_t used below.
    const int side = kGridSide + 1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            CustomVertexXYZCUV v;
            // Centres the sheet on the origin with a spacing of 0.1, about 7.9 units across, while
            // z adds a wave of amplitude 0.2 so the lighting varies over it.
            v.x = (x - side / 2.0f) * 0.1f;
            v.y = (y - side / 2.0f) * 0.1f;
            v.z = 0.2f * std::sin(x * 0.3f) * std::cos(y * 0.3f);
            v.u = x / float(side);
            v.v = y / float(side);
            vertices.push_back(v);
        }
    // Both loops also test the index count; each square adds 6 indices and 36,000 is a multiple of
    // 6, so the count lands exactly on the limit.
    for (int y = 0; y + 1 < side && indices.size() < 3u * kTriangles; ++y)
        for (int x = 0; x + 1 < side && indices.size() < 3u * kTriangles; ++x) {
            // a is the square's corner, b the vertex one row up, c the one to its right and d the
            // diagonal; the triangles a b c and c b d share the edge b-c.
            const uint16_t a = uint16_t(y * side + x), b = uint16_t(a + side), c = uint16_t(a + 1), d = uint16_t(b + 1);
            indices.insert(indices.end(), {a, b, c, c, b, d});
        }
    return GrCreateObjectFromVertices(vertices.data(), int(vertices.size()), indices.data(), int(indices.size()), 1);
}

// Writes a particle-system description in key : value text, loaded later by
// GrCreateParticleSystem. It names spark.tga, made by WriteSpark, and asks for up to 10,000
// particles with 9,999 at the start.
void WriteParticleFile(const char* path)
{
    std::ofstream(path) << "Starting Particles   : 9999\nMax Particles        : 10000\nParticles Per Second : 100\n"
                           "Lifespan             : -1\nDirection Randomness : 3.14\nMOVING?              : 0\n"
                           "Texture              : spark.tga\n\n"
                           "Gravity Start        : 0\nGravity Variation    : 0\nGravity End          : 1\n\n"
                           "Size Start           : 0.05\nSize Variation       : 0.02\nSize End             : 0.03\n\n"
                           "Alpha Start          : 1\nAlpha Variation      : 0\nAlpha End            : 0.5\n\n"
                           "Color Start          : 1,0.5,0.1\nColor Variation      : 0,0,0\nColor End            : 1,0,0\n\n"
                           "Speed                : 0.5\nSpeed Variation      : 0.2\n\n"
                           "Life                 : 1000\nLife Variation       : 0\n";
}

// Builds the texture named in the particle file in memory as an 18-byte block followed by 64
// groups of four bytes. It is written in binary mode so no byte is translated.
void WriteSpark(const char* path)
{
    std::string tga(18, '\0');
    tga[2] = 2;
    tga[12] = 8;
    tga[14] = 8;
    tga[16] = 32;
    tga[17] = 0x28;
    for (int i = 0; i < 64; ++i)
        tga += std::string{'\x40', '\x80', '\xff', '\xff'};
    std::ofstream(path, std::ios::binary) << tga;
}

// Sets up an isolated working folder before the renderer starts. Message boxes are headless and
// their record is cleared so that setup errors can be read back. A fresh temporary directory
// becomes the current path, the shaders are linked in, and the texture and particle file are
// written where the relative paths expect them.
void BM_SceneFrame800x600(benchmark::State& state)
{
    namespace fs = std::filesystem;
    SetMessageBoxesHeadless(true);
    ClearShownMessages();
    const fs::path previous = fs::current_path();
    std::string folder = (fs::temp_directory_path() / "vellomar-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so folder must be a mutable string; the path
    // it returns becomes the working directory.
    fs::current_path(mkdtemp(folder.data()));
    fs::create_directories("data/images");
    // A symbolic link, not a copy, so the run uses the shader files in the source tree.
    fs::create_directory_symlink(fs::path(VELLOMAR_SOURCE_DIR) / "data" / "shaders", "data/shaders");
    WriteSpark("data/images/spark.tga");
    WriteParticleFile("burst.psys");

    if (GrInitialize("benchmark", 800, 600, 32, false) != 0) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    GrSetTextureRoot("data\\images\\");
    GrAddCamera(0, 0, -6, 0, 0, 0, 0, 1, 0);
    GrSetCurrentCamera(0);
    // The argument is a bit mask of FramePart values; 0 runs the frame steps with nothing added.
    const int parts = static_cast<int>(state.range(0));
    if (parts & kMesh) {
        MakeMesh();
        GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 1);
        // Only the first of the six colours is set; the other five are value-initialised to zero.
        const GrLightColor colours[6] = {{255, 25, 25, 25}, {}, {}, {}, {}, {}};
        const float lightPosition[3] = {1, 1, -3};
        GrAddLight(lightPosition, 20, colours, 50);
    }
    const int font = GrCreateFont("Ariel", 12);
    if (parts & kParticles)
        GrCreateParticleSystem("burst.psys");

    // Any message recorded during setup, such as a missing file or shader, skips the run with that
    // text. The device is shut down, the scene reset, the directory restored and the folder
    // deleted, as at the normal end.
    if (!ShownMessages().empty()) {
        state.SkipWithError(ShownMessages().front().text.c_str());
        GrShutdown();
        GrResetScene();
        fs::current_path(previous);
        fs::remove_all(folder);
        return;
    }
    for (auto _ : state) {
        for (int line = 0; (parts & kText) && line < 100; ++line)
            GrDrawText(font, 10, 5 * line, "Lap %d of %d  time %02d:%02d", line, 99, line, line);
        CameraComputeViewMatrix();
        DeviceBeginFrame();
        GrDrawObjectGroups(0);
        TextQueueDrawAndClear();
        GrUpdateAndDrawParticleSystems();
        // Without glFinish the loop would time only command submission, since OpenGL calls may
        // return before the GPU has run them.
        glFinish();
    }
    // Read after the loop, so particles counts what the systems hold after the last update;
    // triangles reports the constant, not a measurement.
    state.counters["particles"] = GrParticleCount();
    state.counters["triangles"] = kTriangles;
    GrShutdown();
    GrResetScene(); // lights and particle systems outlive the device
    fs::current_path(previous);
    fs::remove_all(folder);
}

// The simulation alone: one update of 10,000 live particles (no drawing).
void BM_ParticleUpdate10000(benchmark::State& state)
{
    // Drives a particle system directly, with no device or files: one below kMaxParticlesPerSystem
    // particles live, with no emission per second.
    GrParticleSystem system;
    system.particleCount = kMaxParticlesPerSystem - 1;
    system.life = 1000;
    system.speed = 1;
    system.lifespan = -1;
    system.particlesPerSecond = 0;
    StartParticleSystem(system, 1);
    for (auto _ : state) {
        UpdateParticleSystem(system, 16.0);
        // DoNotOptimize keeps the compiler from dropping the update as having no observable
        // result.
        benchmark::DoNotOptimize(system.particles.data());
    }
    state.counters["particles"] = system.particleCount;
}

// Per-object cost: a track-like group of 800 objects of 120 triangles each
// (what GrObjectsFromTriangles makes of a tube), lit, far enough away that
// filling pixels costs little.
void BM_ManyObjects(benchmark::State& state)
{
    namespace fs = std::filesystem;
    SetMessageBoxesHeadless(true);
    if (GrInitialize("benchmark", 800, 600, 32, false) != 0) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    constexpr int kObjects = 800, kTrianglesEach = 120;
    // 3 * 800 * 120 = 288,000 entries each, one vertex and one index per triangle corner.
    DynArray<CustomVertexXYZCUV> vertices(3 * kObjects * kTrianglesEach); // one growth step holds all
    DynArray<uint16_t> indices(3 * kObjects * kTrianglesEach);
    for (int t = 0; t < kObjects * kTrianglesEach; ++t) {
        for (int k = 0; k < 3; ++k) {
            CustomVertexXYZCUV v;
            // Each triangle is a small right triangle on a grid 400 wide with spacing 0.01: corner
            // 0 at the grid point, corner 1 raised 0.01 in y, corner 2 moved 0.01 in x. 96,000
            // triangles make 240 rows, a sheet 4 by 2.4 units.
            v.x = static_cast<float>(t % 400) * 0.01f + (k == 2 ? 0.01f : 0.0f);
            v.y = static_cast<float>(t / 400) * 0.01f + (k == 1 ? 0.01f : 0.0f);
            // The index is the vertex's position modulo 60,000, which keeps it in uint16_t range;
            // vertex 60,000 gets index 0.
            indices.Append(static_cast<uint16_t>(vertices.Count() % 60000));
            vertices.Append(v);
        }
    }
    const std::string effect = (fs::path(VELLOMAR_SOURCE_DIR) / "data" / "shaders" / "lighting.fx").string();
    // Returns a group number, which the shader setting below takes.
    const int group = GrObjectsFromTriangles(vertices, indices, kTrianglesEach);
    GrSetGroupShader(effect.c_str(), "TPerPixelLighting", group);
    // From z = -40 the camera looks at (2, 1, 0), near the middle of the 4 by 2.4 sheet, so each
    // triangle covers few pixels.
    GrAddCamera(2, 1, -40, 2, 1, 0, 0, 1, 0);
    GrSetCurrentCamera(0);
    // All six light colours are zero here.
    const GrLightColor colours[6] = {};
    const float lightPosition[3] = {2, 1, -3};
    GrAddLight(lightPosition, 20, colours, 50);
    for (auto _ : state) {
        CameraComputeViewMatrix();
        DeviceBeginFrame();
        GrDrawObjectGroups(0);
        glFinish();
    }
    state.counters["objects"] = kObjects;
    GrShutdown();
    GrResetScene();
}

} // namespace

// CPU time is summed over the whole process, while real time sets the reported time per iteration.
BENCHMARK(BM_ManyObjects)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
// Needs no device, so it can run where GrInitialize would fail.
BENCHMARK(BM_ParticleUpdate10000)->Unit(benchmark::kMicrosecond);

// The whole frame, then each part alone.
BENCHMARK(BM_SceneFrame800x600)
    ->Arg(0)
    ->Arg(kMesh | kText | kParticles)
    ->Arg(kMesh)
    ->Arg(kText)
    ->Arg(kParticles)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime() // the renderer's worker threads count too: a measure of work that other load cannot inflate
    ->UseRealTime()
    ->MinTime(1.0);
