#pragma once
// A sound or music file on disk (WAV, MP3 and whatever else libsndfile
// reads), decoded to 16-bit samples a piece at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;  // libsndfile's SNDFILE

class SoundFile {
public:
    // Opens path (already a native path). Returns null, after a stderr line
    // naming the file and the reason, when it is missing or not audio. A
    // WAV file shorter than its header says opens, after a stderr line
    // saying it is cut short.
    static std::unique_ptr<SoundFile> Open(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    const std::string& Path() const { return m_strPath; }

    // Decodes up to frames frames of interleaved samples into out (which
    // holds frames * Channels() values). Returns the frames written; 0 at
    // the end of the file or on a decoding error.
    int ReadFrames(int16_t* out, int frames);

    // Decodes the rest of the file, mixing all channels down to one.
    std::vector<int16_t> ReadAllAsMono();

private:
    SoundFile(sf_private_tag* file, std::string path, int channels, int sampleRate);

    sf_private_tag* m_pFile;
    std::string m_strPath;
    int m_Channels;
    int m_SampleRate;
};
