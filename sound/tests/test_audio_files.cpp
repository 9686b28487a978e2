/*
 * Makes the audio files and the working folder that the sound tests use. WriteTone builds a sine
 * wave and writes it through libsndfile in blocks. ScratchGameFolder builds a temporary tree for
 * each process with data/sound/ in it, and keeps that tree as the working folder until it is
 * destroyed.
 */
#include "test_audio_files.h"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <numbers>
#include <vector>

bool WriteTone(const std::filesystem::path& path, AudioFormat format, int channels, int sampleRate, double seconds,
               double amplitude, double frequency)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format == AudioFormat::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16)
                                             : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The frame count truncates: 0.25 s at 44100 Hz gives 11025 frames. A length of zero writes no
    // frames but still creates and closes the file.
    const sf_count_t frames = static_cast<sf_count_t>(seconds * sampleRate);
    std::vector<float> block(static_cast<size_t>(4096) * channels);
    bool ok = true;
    // Frames are written in blocks of 4096, and writing stops at the first short write. For
    // example, 10000 frames go out as 4096, 4096 and 1808.
    for (sf_count_t start = 0; start < frames && ok; start += 4096) {
        const sf_count_t count = std::min<sf_count_t>(4096, frames - start);
        for (sf_count_t i = 0; i < count; ++i) {
            // Time comes from the absolute frame index rather than the index within the block, so
            // the wave's phase carries on unbroken across blocks.
            const double t = static_cast<double>(start + i) / sampleRate;
            const float value = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * frequency * t));
            for (int c = 0; c < channels; ++c)
                block[static_cast<size_t>(i) * channels + c] = value;
        }
        ok = sf_writef_float(file, block.data(), count) == count;
    }
    // The file is closed even after a failed write. The result is true only when every write and
    // the close succeeded.
    return sf_close(file) == 0 && ok;
}

ScratchGameFolder::ScratchGameFolder(const std::string& tag)
{
    // The name joins the tag and the process id, so separate processes get separate trees.
    // Removing any leftover tree first leaves data/sound/ empty.
    m_Root = std::filesystem::temp_directory_path() / ("vellomar_sound_" + tag + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Root);
    std::filesystem::create_directories(SoundFolder());
    m_Previous = std::filesystem::current_path();
    std::filesystem::current_path(m_Root);
}

ScratchGameFolder::~ScratchGameFolder()
{
    // The old working folder is restored before the tree is removed, so the process never sits in
    // a deleted folder.
    std::filesystem::current_path(m_Previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_Root, ignored);
}
