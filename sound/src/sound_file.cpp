#include "sound/sound_file.h"

#include <sndfile.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// A WAV file's RIFF header holds the length of the rest of the file. A file
// shorter than that was cut short: libsndfile then decodes what is there
// without a word. Returns the length the header gives, or 0 when the file
// is as long as it says (or is not a RIFF file).
uintmax_t CutShortWavLength(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[8] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || std::memcmp(header, "RIFF", 4) != 0)
        return 0;
    const uintmax_t declared =
        8 + (header[4] | header[5] << 8 | header[6] << 16 | static_cast<uintmax_t>(header[7]) << 24);
    std::error_code error;
    const uintmax_t actual = std::filesystem::file_size(path, error);
    return !error && actual < declared ? declared : 0;
}

} // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // libsndfile's own text blames a missing file even for a file it cannot decode.
        std::error_code error;
        const char* reason = !std::filesystem::exists(path, error)          ? "no such file"
                             : !std::filesystem::is_regular_file(path, error) ? "not a file"
                                                                             : "not a sound file that can be decoded";
        std::fprintf(stderr, "FAILED: cannot open sound file \"%s\": %s\n", path.c_str(), reason);
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        std::fprintf(stderr, "FAILED: sound file \"%s\" has %d channels at %d Hz\n", path.c_str(), info.channels,
                     info.samplerate);
        sf_close(file);
        return nullptr;
    }
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV)
        if (const uintmax_t declared = CutShortWavLength(path))
            std::fprintf(stderr, "sound file \"%s\" is shorter than its header says (%ju bytes): it is cut short, "
                                 "only what is there plays\n", path.c_str(), declared);
    return std::unique_ptr<SoundFile>(new SoundFile(file, path, info.channels, info.samplerate));
}

SoundFile::SoundFile(sf_private_tag* file, std::string path, int channels, int sampleRate)
    : m_pFile(file), m_strPath(std::move(path)), m_Channels(channels), m_SampleRate(sampleRate)
{
}

SoundFile::~SoundFile()
{
    sf_close(m_pFile);
}

int SoundFile::ReadFrames(int16_t* out, int frames)
{
    if (frames <= 0)
        return 0;
    const sf_count_t read = sf_readf_short(m_pFile, out, frames);
    return read > 0 ? static_cast<int>(read) : 0;
}

std::vector<int16_t> SoundFile::ReadAllAsMono()
{
    constexpr int kChunkFrames = 4096;
    std::vector<int16_t> chunk(static_cast<size_t>(kChunkFrames) * m_Channels);
    std::vector<int16_t> mono;
    for (int read; (read = ReadFrames(chunk.data(), kChunkFrames)) > 0;) {
        for (int frame = 0; frame < read; ++frame) {
            int sum = 0;
            for (int channel = 0; channel < m_Channels; ++channel)
                sum += chunk[static_cast<size_t>(frame) * m_Channels + channel];
            mono.push_back(static_cast<int16_t>(sum / m_Channels));
        }
    }
    return mono;
}
