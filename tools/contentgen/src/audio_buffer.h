#pragma once
// AudioBuffer: stereo float samples (-1..1 after Finish) at 44100 Hz that the
// synthesiser mixes voices into, and the libsndfile writers for it.
#include <string>
#include <vector>

inline constexpr int kSampleRate = 44100;

class AudioBuffer {
public:
    explicit AudioBuffer(double seconds);

    size_t Frames() const { return m_Left.size(); }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }

    // Adds a sample at frame i, panned (-1 left .. 1 right). Frames past the
    // end wrap to the start when `wrap` is set (for seamless loops), else drop.
    void Add(size_t i, float value, float pan = 0, bool wrap = false);

    // Stereo echo: each side hears the other side's signal `seconds` later at `feedback`.
    void Echo(double seconds, float feedback, float mix);
    // Scales to the given peak and rounds the edges with a gentle limiter.
    void Finish(float peak);

    // Writers; false with a message on stderr when libsndfile refuses.
    bool SaveWavMono(const std::string& path) const;  // 16-bit PCM, both sides mixed
    bool SaveMp3(const std::string& path) const;      // stereo MPEG layer III from floats

private:
    std::vector<float> m_Left, m_Right;
};
