#pragma once
// The music's OpenAL source and its few buffers, private to the OpenAL back
// end. Needs the OpenAL context current for its whole life.
#include "sound/audio_device.h"

#include <AL/al.h>

#include <memory>
#include <vector>

class OpenALStreamVoice final : public AudioStreamVoice {
public:
    // A voice for 1 or 2 channels at sampleRate Hz with bufferCount buffers;
    // null when the arguments or OpenAL refuse.
    static std::unique_ptr<AudioStreamVoice> Create(int channels, int sampleRate, int bufferCount);
    ~OpenALStreamVoice() override;

    int PendingBuffers() override;
    bool Queue(const int16_t* samples, int frames) override;
    void Play() override;
    bool IsPlaying() override;
    void Stop() override;
    void SetGain(float gain) override;

private:
    OpenALStreamVoice(ALuint source, std::vector<ALuint> buffers, ALenum format, int channels, int sampleRate);

    ALuint m_Source;
    std::vector<ALuint> m_Free;  // buffers not on the source's queue
    std::vector<ALuint> m_All;
    ALenum m_Format;
    int m_Channels;
    int m_SampleRate;
};
