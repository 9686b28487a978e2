#pragma once
// Small audio files made at test time, and a scratch working folder with
// "data/sound/" in it, as the game's working folder has.
#include <filesystem>
#include <string>

enum class AudioFormat { Wav, Mp3 };

// Writes seconds of a sine tone (amplitude 0-1, the same on every channel)
// with libsndfile. MP3 is written from float samples: libsndfile's encoder
// turns 16-bit stereo input into noise. Returns false when writing fails.
bool WriteTone(const std::filesystem::path& path, AudioFormat format, int channels, int sampleRate, double seconds,
               double amplitude = 0.5, double frequency = 440.0);

// A fresh folder holding data/sound/, made the working folder for the
// object's lifetime; removed afterwards.
class ScratchGameFolder {
public:
    explicit ScratchGameFolder(const std::string& tag);
    ~ScratchGameFolder();
    ScratchGameFolder(const ScratchGameFolder&) = delete;
    ScratchGameFolder& operator=(const ScratchGameFolder&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }
    std::filesystem::path SoundFolder() const { return m_Root / "data" / "sound"; }

private:
    std::filesystem::path m_Root;
    std::filesystem::path m_Previous;
};
