#pragma once
// The small contract between the sound manager and the platform's mixer.
// OpenALDevice implements it on OpenAL Soft; tests use a recording fake, so
// the manager's registry, play list and volume logic run without a device.
#include <cstdint>
#include <memory>

// A position in the game's frame (left-handed, +Y up, +Z ahead).
struct SoundPosition {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One streaming voice: plays buffers of interleaved 16-bit frames in the
// order they were queued. Queue, PendingBuffers, Play and IsPlaying may be
// called from one worker thread while another thread calls SetGain.
class AudioStreamVoice {
public:
    virtual ~AudioStreamVoice() = default;
    // Buffers queued and not yet finished playing.
    virtual int PendingBuffers() = 0;
    // Copies frames frames and queues them after the others; false when
    // every buffer of the voice is still pending or the device refuses.
    virtual bool Queue(const int16_t* samples, int frames) = 0;
    // Starts playing, or resumes after the queue ran dry.
    virtual void Play() = 0;
    virtual bool IsPlaying() = 0;
    // Silences the voice at once; the pending buffers are dropped.
    virtual void Stop() = 0;
    // Linear gain, 1 = as recorded.
    virtual void SetGain(float gain) = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Keeps a copy of a mono clip of frames samples at sampleRate Hz.
    // Returns its id (>= 0), valid for the device's lifetime, or -1.
    virtual int CreateClip(const int16_t* samples, int frames, int sampleRate) = 0;
    // Starts the clip once on a free voice, beside any clip still sounding
    // (nothing is cut short). at is relative to the listener; gain is linear.
    // False for an unknown clip or when every voice is busy.
    virtual bool PlayClip(int clip, SoundPosition at, float gain) = 0;
    // Moves the listener. Clips and music sound relative to the listener,
    // so they follow it wherever it goes.
    virtual void SetListenerPosition(SoundPosition at) = 0;
    // Distance roll-off of every clip voice: 1 = real world, 0 = none.
    virtual void SetRolloffFactor(float factor) = 0;
    // A voice for 1 or 2 channels at sampleRate Hz holding at most
    // bufferCount pending buffers; null on failure. It must be destroyed
    // before the device.
    virtual std::unique_ptr<AudioStreamVoice> CreateStreamVoice(int channels, int sampleRate, int bufferCount) = 0;
};
