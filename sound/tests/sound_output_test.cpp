// The sound manager on OpenAL Soft's real mixer, run in a child process
// (sound_probe) so that each run picks its own OpenAL driver.
#include "test_audio_files.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

constexpr int kOutputRate = 44100;

struct ProbeRun {
    int exitCode = -1;
    std::string output;
};

// Sets an environment variable until the end of the scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_Name(name)
    {
        const char* previous = std::getenv(name);
        m_HadValue = previous != nullptr;
        if (m_HadValue)
            m_Previous = previous;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (m_HadValue)
            setenv(m_Name.c_str(), m_Previous.c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }

private:
    std::string m_Name;
    std::string m_Previous;
    bool m_HadValue = false;
};

// Runs the probe in folder with OpenAL's configuration and drivers chosen;
// this process's own environment is left as it was.
ProbeRun RunProbe(const std::filesystem::path& folder, const std::string& conf, const char* drivers)
{
    ScopedEnvironment confVariable("ALSOFT_CONF", conf.c_str());
    ScopedEnvironment driversVariable("ALSOFT_DRIVERS", drivers);
    const std::filesystem::path log = folder / "probe.txt";
    // timeout: a probe that hangs fails the test instead of stalling the suite.
    const std::string command = "timeout -k 5 30 '" SOUND_PROBE_PATH "' '" + folder.string() + "' > '" +
                                log.string() + "' 2>&1";
    ProbeRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

// A run of sound in the output: start, length and loudest sample per channel.
struct Burst {
    long start = 0;
    long frames = 0;
    float peakLeft = 0;
    float peakRight = 0;
};

// Splits stereo float frames into bursts of sound separated by at least
// 50 ms below the silence threshold.
std::vector<Burst> FindBursts(const std::vector<float>& stereo)
{
    constexpr float kSilence = 0.01f;
    constexpr long kGap = kOutputRate / 20;
    std::vector<Burst> bursts;
    long lastLoud = -kGap - 1;
    const long frames = static_cast<long>(stereo.size() / 2);
    for (long i = 0; i < frames; ++i) {
        const float left = std::fabs(stereo[2 * i]);
        const float right = std::fabs(stereo[2 * i + 1]);
        if (std::max(left, right) < kSilence)
            continue;
        if (i - lastLoud > kGap)
            bursts.push_back({i, 0, 0, 0});
        Burst& burst = bursts.back();
        burst.frames = i - burst.start + 1;
        burst.peakLeft = std::max(burst.peakLeft, left);
        burst.peakRight = std::max(burst.peakRight, right);
        lastLoud = i;
    }
    return bursts;
}

} // namespace

TEST(SoundOutput, PlayedEffectsAndMusicReachTheOutputAtTheirLengthLoudnessAndPlace)
{
    ScratchGameFolder folder("output");
    ASSERT_TRUE(WriteTone(folder.SoundFolder() / "beep.wav", AudioFormat::Wav, 1, 22050, 0.25, 0.5));
    ASSERT_TRUE(WriteTone(folder.SoundFolder() / "tune.mp3", AudioFormat::Mp3, 2, 44100, 1.0, 0.5, 330.0));
    const std::filesystem::path wave = folder.Root() / "out.wav";
    const std::filesystem::path conf = folder.Root() / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = " << kOutputRate
                        << "\nhrtf = false\n[wave]\nfile = " << wave.string() << "\n";

    const ProbeRun run = RunProbe(folder.Root(), conf.string(), "wave");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("init 0 loaded 1 plain 1 quieter 1 placed 1 music 1 current 1"), std::string::npos)
        << run.output;

    SF_INFO info{};
    SNDFILE* file = sf_open(wave.c_str(), SFM_READ, &info);
    ASSERT_TRUE(file) << sf_strerror(nullptr);
    ASSERT_EQ(info.channels, 2);
    ASSERT_EQ(info.samplerate, kOutputRate);
    std::vector<float> stereo(static_cast<size_t>(info.frames) * 2);
    sf_readf_float(file, stereo.data(), info.frames);
    sf_close(file);

    const std::vector<Burst> bursts = FindBursts(stereo);
    ASSERT_EQ(bursts.size(), 4u);
    const double seconds[] = {0.25, 0.25, 0.25, 1.0};
    const double tolerance[] = {0.01, 0.01, 0.01, 0.08};  // MP3 adds encoder delay and padding
    for (size_t i = 0; i < bursts.size(); ++i)
        EXPECT_NEAR(static_cast<double>(bursts[i].frames) / kOutputRate, seconds[i], tolerance[i]) << "burst " << i;

    // Plain effect: centred and clearly audible.
    EXPECT_GT(bursts[0].peakLeft, 0.1f);
    EXPECT_NEAR(bursts[0].peakLeft, bursts[0].peakRight, 0.01f);
    // Volume 50 is -6.92 dB: 0.451 of full amplitude.
    EXPECT_NEAR(bursts[1].peakLeft / bursts[0].peakLeft, std::pow(10.0, -692 / 2000.0), 0.02);
    // Three units to the right of the listener: on the right only, and the
    // roll-off of 0.05 past the reference distance of 1 leaves 1 / 1.1 of
    // the tone's 0.5.
    EXPECT_GT(bursts[2].peakRight, 4.0f * bursts[2].peakLeft);
    EXPECT_NEAR(bursts[2].peakRight, 0.5 / (1.0 + 0.05 * 2.0), 0.01);
    // The music streamed in both channels.
    EXPECT_GT(bursts[3].peakLeft, 0.1f);
    EXPECT_NEAR(bursts[3].peakLeft, bursts[3].peakRight, 0.02f);
}

TEST(SoundOutput, WithoutASoundDeviceTheGameRunsSilently)
{
    ScratchGameFolder folder("silent");
    ASSERT_TRUE(WriteTone(folder.SoundFolder() / "beep.wav", AudioFormat::Wav, 1, 22050, 0.25));
    const std::filesystem::path conf = folder.Root() / "alsoft.conf";
    std::ofstream(conf) << "[general]\n";
    // A driver list naming no real back end is what a machine without a card sees.
    const ProbeRun run = RunProbe(folder.Root(), conf.string(), "nothing");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("init -1 loaded 0 plain 0 quieter 0 placed 0 music 0 current 0"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("no sound device"), std::string::npos) << run.output;
}
