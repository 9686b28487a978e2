/*
 * Holds a fixed-length stereo float mix at kSampleRate and writes it out with libsndfile. Voices
 * are summed in with Add. Echo then blends in a cross-fed delayed copy, and Finish normalises and
 * soft-limits the result, so a buffer saved after Finish stays within -peak..peak. SaveWavMono
 * averages the two sides into 16-bit PCM, while SaveMp3 interleaves them as floats. Both writers
 * go through Open and Close, which report any failure on stderr.
 */
#include "audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sndfile.h>

// The frame count truncates: 1.5 s gives 66150 silent frames on each side.
AudioBuffer::AudioBuffer(double seconds)
    : m_Left(static_cast<size_t>(seconds * kSampleRate), 0.0f), m_Right(m_Left.size(), 0.0f)
{
}

void AudioBuffer::Add(size_t i, float value, float pan, bool wrap)
{
    if (i >= Frames()) {
        if (!wrap)
            return;
        // With wrap set, frame 44110 of a one-second buffer lands on frame 10, so a sound's tail
        // spills into the start of a loop.
        i %= Frames();
    }
    // Constant-power pan.
    float angle = (pan + 1) * 0.7853982f;
    // The angle runs from 0 to pi/2 as pan goes from -1 to 1. At pan 0 both gains are cos(pi/4) ≈
    // 0.707, so the squared gains always sum to 1.
    m_Left[i] += value * std::cos(angle);
    m_Right[i] += value * std::sin(angle);
}

void AudioBuffer::Echo(double seconds, float feedback, float mix)
{
    size_t delay = static_cast<size_t>(seconds * kSampleRate);
    // The work is done on copies so that the original dry signal stays available for the mix
    // below. Each left[i] reads right[i - delay], which may already hold echo, so the sound
    // ping-pongs between sides and shrinks by feedback on every pass.
    std::vector<float> left = m_Left, right = m_Right;
    for (size_t i = delay; i < Frames(); ++i) {
        left[i] += right[i - delay] * feedback;
        right[i] += left[i - delay] * feedback;
    }
    // A mix of 0 keeps the dry signal, 1 takes the echoed copy, and values in between crossfade
    // linearly.
    for (size_t i = 0; i < Frames(); ++i) {
        m_Left[i] += (left[i] - m_Left[i]) * mix;
        m_Right[i] += (right[i] - m_Right[i]) * mix;
    }
}

void AudioBuffer::Finish(float peak)
{
    // Starting at 1e-9 keeps the gain finite when the buffer is silent.
    float loudest = 1e-9f;
    for (size_t i = 0; i < Frames(); ++i)
        loudest = std::max({loudest, std::fabs(m_Left[i]), std::fabs(m_Right[i])});
    // Normalise so the loudest moment lands on the knee of tanh, then round it off.
    float gain = 1.2f / loudest;
    // The loudest sample reaches tanh(1.2) ≈ 0.834, and norm then scales it to exactly peak. A
    // sample half as loud comes out at tanh(0.6)/tanh(1.2) ≈ 0.64 of peak rather than 0.5, so
    // quiet parts are lifted.
    float norm = peak / std::tanh(1.2f);
    for (size_t i = 0; i < Frames(); ++i) {
        m_Left[i] = std::tanh(m_Left[i] * gain) * norm;
        m_Right[i] = std::tanh(m_Right[i] * gain) * norm;
    }
}

namespace {

SNDFILE* Open(const std::string& path, int format, int channels)
{
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        std::fprintf(stderr, "contentgen: cannot write sound %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return file;
}

bool Close(SNDFILE* file, sf_count_t written, sf_count_t wanted, const std::string& path)
{
    // The file is closed whether or not the counts match, so a short write still releases the
    // handle.
    bool ok = written == wanted;
    if (!ok)
        std::fprintf(stderr, "contentgen: short write of %s: %s\n", path.c_str(), sf_strerror(file));
    sf_close(file);
    return ok;
}

} // namespace

bool AudioBuffer::SaveWavMono(const std::string& path) const
{
    // Mono, so the game can place the effect in 3D.
    SNDFILE* file = Open(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1);
    if (!file)
        return false;
    std::vector<float> mono(Frames());
    // Averaging rather than summing keeps a full-scale sample that is equal on both sides at full
    // scale.
    for (size_t i = 0; i < Frames(); ++i)
        mono[i] = 0.5f * (m_Left[i] + m_Right[i]);
    sf_count_t written = sf_writef_float(file, mono.data(), static_cast<sf_count_t>(mono.size()));
    return Close(file, written, static_cast<sf_count_t>(mono.size()), path);
}

bool AudioBuffer::SaveMp3(const std::string& path) const
{
    SNDFILE* file = Open(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2);
    if (!file)
        return false;
    // A middling quality setting keeps three minutes of music near 3 MB.
    double level = 0.6;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
    // The samples are interleaved, so frame i fills slots 2i and 2i+1. sf_writef_float counts
    // frames, so it is given Frames() rather than the number of floats.
    std::vector<float> frames(Frames() * 2);
    for (size_t i = 0; i < Frames(); ++i) {
        frames[i * 2] = m_Left[i];
        frames[i * 2 + 1] = m_Right[i];
    }
    // Floats, not shorts: libsndfile 1.2 turns stereo shorts into noise in MP3.
    sf_count_t written = sf_writef_float(file, frames.data(), static_cast<sf_count_t>(Frames()));
    return Close(file, written, static_cast<sf_count_t>(Frames()), path);
}
