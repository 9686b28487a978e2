/*
 * Tests SoundFile by writing tones into a scratch folder and decoding them. Open reports channels
 * and rate, ReadAllAsMono gives the whole file as one channel, and ReadFrames reads it in pieces
 * until it returns 0. Files that are missing, empty, not audio or a folder are refused at Open.
 */
#include "sound/sound_file.h"

#include "test_audio_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// Loudest absolute sample, taken as int so -32768 has a positive value.
int Peak(const std::vector<int16_t>& samples)
{
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

} // namespace

TEST(SoundFile, DecodesWavAndMp3AtTheirRateAndLoudness)
{
    ScratchGameFolder folder("sound_file");
    struct Case {
        const char* name;
        AudioFormat format;
        int channels;
        int rate;
    } cases[] = {
        {"mono.wav", AudioFormat::Wav, 1, 22050},
        {"stereo.wav", AudioFormat::Wav, 2, 44100},
        {"stereo.mp3", AudioFormat::Mp3, 2, 44100},
    };
    for (const Case& c : cases) {
        // The last argument is the tone's amplitude, which the peak check below expects at half of
        // full scale within 5 percent.
        ASSERT_TRUE(WriteTone(c.name, c.format, c.channels, c.rate, 0.5, 0.5)) << c.name;
        std::unique_ptr<SoundFile> file = SoundFile::Open(c.name);
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(file->Channels(), c.channels) << c.name;
        EXPECT_EQ(file->SampleRate(), c.rate) << c.name;
        const std::vector<int16_t> mono = file->ReadAllAsMono();
        // MP3 adds encoder delay and padding: allow a few frames of 1152.
        EXPECT_NEAR(static_cast<double>(mono.size()), c.rate * 0.5, c.format == AudioFormat::Mp3 ? 3 * 1152 : 0)
            << c.name;
        EXPECT_NEAR(Peak(mono), 0.5 * 32767, 0.05 * 32767) << c.name;
    }
}

TEST(SoundFile, ReadsInPiecesUntilTheEnd)
{
    ScratchGameFolder folder("sound_file_pieces");
    ASSERT_TRUE(WriteTone("piece.wav", AudioFormat::Wav, 2, 8000, 1.0));
    std::unique_ptr<SoundFile> file = SoundFile::Open("piece.wav");
    ASSERT_TRUE(file);
    // 3000 stereo frames, so 8000 frames come in reads of 3000, 3000 and 2000.
    std::vector<int16_t> buffer(2 * 3000);
    int total = 0;
    for (int read; (read = file->ReadFrames(buffer.data(), 3000)) > 0;)
        total += read;
    EXPECT_EQ(total, 8000);
    // A read after the end keeps returning 0.
    EXPECT_EQ(file->ReadFrames(buffer.data(), 3000), 0);
}

TEST(SoundFile, RefusesMissingAndNonAudioFiles)
{
    ScratchGameFolder folder("sound_file_bad");
    std::ofstream("text.wav") << "RIFF but not really a wave file at all";
    std::ofstream("empty.mp3");
    EXPECT_FALSE(SoundFile::Open("missing.wav"));
    EXPECT_FALSE(SoundFile::Open("text.wav"));
    EXPECT_FALSE(SoundFile::Open("empty.mp3"));
    // A folder is not a sound file either.
    EXPECT_FALSE(SoundFile::Open("data/sound"));
}
