#include "sound/openal_device.h"

#include "openal_stream_voice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <vector>

namespace {

// The game's mixer had 64 channels for effects; more overlapping effects
// than that are refused rather than cutting one short.
constexpr int kMaxEffectVoices = 64;

// OpenAL's frame is right-handed with -Z ahead; the game's is left-handed
// with +Z ahead. Flipping Z keeps left on the left.
SoundPosition ToOpenALFrame(SoundPosition at)
{
    return SoundPosition{at.x, at.y, -at.z};
}

class OpenALDevice final : public AudioDevice {
public:
    OpenALDevice(ALCdevice* device, ALCcontext* context) : m_pDevice(device), m_pContext(context) {}

    ~OpenALDevice() override
    {
        for (ALuint source : m_Voices)
            alSourceStop(source);
        alDeleteSources(static_cast<ALsizei>(m_Voices.size()), m_Voices.data());
        alDeleteBuffers(static_cast<ALsizei>(m_Clips.size()), m_Clips.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_pContext);
        alcCloseDevice(m_pDevice);
    }

    int CreateClip(const int16_t* samples, int frames, int sampleRate) override
    {
        if (frames <= 0 || sampleRate <= 0)
            return -1;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples, frames * static_cast<ALsizei>(sizeof(int16_t)), sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return -1;
        }
        m_Clips.push_back(buffer);
        return static_cast<int>(m_Clips.size()) - 1;
    }

    bool PlayClip(int clip, SoundPosition at, float gain) override
    {
        if (clip < 0 || clip >= static_cast<int>(m_Clips.size()))
            return false;
        const ALuint source = FreeVoice();
        if (source == 0)
            return false;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(m_Clips[clip]));
        const SoundPosition place = ToOpenALFrame(at);
        alSource3f(source, AL_POSITION, place.x, place.y, place.z);
        alSourcef(source, AL_GAIN, gain);
        alSourcePlay(source);
        return true;
    }

    void SetListenerPosition(SoundPosition at) override
    {
        const SoundPosition place = ToOpenALFrame(at);
        alListener3f(AL_POSITION, place.x, place.y, place.z);
    }

    void SetRolloffFactor(float factor) override
    {
        m_Rolloff = factor;
        for (ALuint source : m_Voices)
            alSourcef(source, AL_ROLLOFF_FACTOR, factor);
    }

    std::unique_ptr<AudioStreamVoice> CreateStreamVoice(int channels, int sampleRate, int bufferCount) override
    {
        return OpenALStreamVoice::Create(channels, sampleRate, bufferCount);
    }

private:
    // A voice that is not sounding, made when all are busy; 0 when the pool is full.
    ALuint FreeVoice()
    {
        for (ALuint source : m_Voices) {
            ALint state = AL_PLAYING;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING)
                return source;
        }
        if (static_cast<int>(m_Voices.size()) >= kMaxEffectVoices)
            return 0;
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return 0;
        // Effect positions are relative to the listener (PlayClip's contract),
        // so moving the listener does not move the effects already playing.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, m_Rolloff);
        m_Voices.push_back(source);
        return source;
    }

    ALCdevice* m_pDevice;
    ALCcontext* m_pContext;
    std::vector<ALuint> m_Clips;   // clip id = index
    std::vector<ALuint> m_Voices;  // effect sources, made on demand
    float m_Rolloff = 1.0f;
};

} // namespace

std::unique_ptr<AudioDevice> OpenOpenALDevice(const char* deviceName)
{
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        std::fprintf(stderr, "FAILED: alcOpenDevice(%s): no sound device, the game runs silently\n",
                     deviceName ? deviceName : "default");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        std::fprintf(stderr, "FAILED: alcCreateContext: sound output cannot be used, the game runs silently\n");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenALDevice>(device, context);
}
