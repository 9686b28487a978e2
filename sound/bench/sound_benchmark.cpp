// What music costs the game: the main thread's share per frame, the worker's
// share per refill, the start of a piece, and the memory a 3-minute MP3
// holds while it streams. Runs on OpenAL Soft's null driver.
#include "sound/music_stream.h"
#include "sound/sound_manager.h"
#include "sound/openal_device.h"

#include "test_audio_files.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

constexpr const char* kLongMusic = "long.mp3";
constexpr double kLongMusicSeconds = 180.0;

// One malloc arena for every thread, set before any thread starts, so the
// heap count sees what the music worker and OpenAL's mixer allocate too.
const int kOneArena = mallopt(M_ARENA_MAX, 1);

// The working folder with a 3-minute stereo MP3, made once per run (it takes
// a few seconds to encode).
const ScratchGameFolder& BenchFolder()
{
    static ScratchGameFolder folder("bench");
    static const bool made =
        WriteTone(folder.SoundFolder() / kLongMusic, AudioFormat::Mp3, 2, 44100, kLongMusicSeconds, 0.5);
    if (!made)
        std::abort();
    setenv("ALSOFT_DRIVERS", "null", 0);
    return folder;
}

// Heap bytes in use, the small and the large blocks together.
long HeapInUse()
{
    (void)kOneArena;
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// A voice that holds buffers until told they finished, so each Pump after a
// Finish decodes exactly one buffer.
class CountingVoice final : public AudioStreamVoice {
public:
    int PendingBuffers() override { return m_Pending; }
    bool Queue(const int16_t*, int) override { return ++m_Pending, true; }
    void Play() override {}
    bool IsPlaying() override { return true; }
    void Stop() override { m_Pending = 0; }
    void SetGain(float) override {}
    void FinishOne() { --m_Pending; }

private:
    int m_Pending = 0;
};

void BM_WorkerRefillsOneBuffer(benchmark::State& state)
{
    const ScratchGameFolder& folder = BenchFolder();
    auto open = [&] {
        auto voice = std::make_unique<CountingVoice>();
        CountingVoice* raw = voice.get();
        auto stream = std::make_unique<MusicStream>(SoundFile::Open((folder.SoundFolder() / kLongMusic).string()),
                                                    std::move(voice));
        stream->Pump();
        return std::make_pair(std::move(stream), raw);
    };
    auto [stream, voice] = open();
    for (auto _ : state) {
        voice->FinishOne();
        if (!stream->Pump()) {
            state.PauseTiming();
            std::tie(stream, voice) = open();
            state.ResumeTiming();
        }
    }
    state.counters["audio_ms_per_refill"] = 1000.0 * kMusicBufferFrames / 44100.0;
}
BENCHMARK(BM_WorkerRefillsOneBuffer)->Unit(benchmark::kMicrosecond);

void BM_MainThreadMusicWorkPerFrame(benchmark::State& state)
{
    BenchFolder();
    SoundManager sound;
    if (sound.Init(nullptr) != 0 || !sound.PlayMusic(kLongMusic)) {
        state.SkipWithError("no sound device or music");
        return;
    }
    for (auto _ : state) {
        sound.HandleMusicEvents(0);
        benchmark::DoNotOptimize(sound.IsCurrentMusic(kLongMusic));
    }
}
BENCHMARK(BM_MainThreadMusicWorkPerFrame);

void BM_PlayMusicStartsAPiece(benchmark::State& state)
{
    BenchFolder();
    SoundManager sound;
    if (sound.Init(nullptr) != 0) {
        state.SkipWithError("no sound device");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(sound.PlayMusic(kLongMusic));
}
BENCHMARK(BM_PlayMusicStartsAPiece)->Unit(benchmark::kMillisecond);

void BM_StreamingMemoryOfThreeMinuteMp3(benchmark::State& state)
{
    BenchFolder();
    long held = 0;
    for (auto _ : state) {
        SoundManager sound;
        if (sound.Init(nullptr) != 0) {
            state.SkipWithError("no sound device");
            return;
        }
        const long before = HeapInUse();
        sound.PlayMusic(kLongMusic);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // well into steady streaming
        held = std::max(held, HeapInUse() - before);
    }
    state.counters["stream_heap_KB"] = static_cast<double>(held) / 1024.0;
    state.counters["decoded_whole_KB"] = kLongMusicSeconds * 44100 * 2 * sizeof(int16_t) / 1024.0;
}
BENCHMARK(BM_StreamingMemoryOfThreeMinuteMp3)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
