#pragma once
// An AudioDevice that records what it was asked to do. Its stream voices
// play nothing: a buffer stays pending until the test lets it finish.
#include "sound/audio_device.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct FakePlay {
    int clip;
    SoundPosition at;
    float gain;
};

// What a fake stream voice has been given; shared with the test, which may
// outlive the voice.
struct FakeVoiceRecord {
    std::mutex mutex;
    int channels = 0;
    int sampleRate = 0;
    int capacity = 0;      // buffers the voice may hold pending
    int pending = 0;
    long queuedFrames = 0;  // over the voice's life
    int largestBuffer = 0;  // frames
    int plays = 0;
    bool playing = false;
    bool stopped = false;
    float gain = 1.0f;
    bool finishEverything = false;  // when set, every buffer finishes as soon as it is queued

    long QueuedFrames()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return queuedFrames;
    }

    // Lets count pending buffers finish, as the mixer would.
    void Finish(int count)
    {
        std::lock_guard<std::mutex> lock(mutex);
        pending = count < pending ? pending - count : 0;
        if (pending == 0)
            playing = false;
    }
};

class FakeStreamVoice final : public AudioStreamVoice {
public:
    explicit FakeStreamVoice(std::shared_ptr<FakeVoiceRecord> record) : m_Record(std::move(record)) {}
    int PendingBuffers() override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        return m_Record->pending;
    }
    bool Queue(const int16_t*, int frames) override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        if (m_Record->pending >= m_Record->capacity)
            return false;
        m_Record->queuedFrames += frames;
        m_Record->largestBuffer = std::max(m_Record->largestBuffer, frames);
        if (!m_Record->finishEverything)
            ++m_Record->pending;
        return true;
    }
    void Play() override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        ++m_Record->plays;
        m_Record->playing = m_Record->pending > 0;
    }
    bool IsPlaying() override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        return m_Record->playing;
    }
    void Stop() override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        m_Record->stopped = true;
        m_Record->playing = false;
        m_Record->pending = 0;
    }
    void SetGain(float gain) override
    {
        std::lock_guard<std::mutex> lock(m_Record->mutex);
        m_Record->gain = gain;
    }

private:
    std::shared_ptr<FakeVoiceRecord> m_Record;
};

// The device's record, shared with the test so it can be read after the
// manager has taken (and perhaps destroyed) the device.
struct FakeDeviceRecord {
    std::vector<int> clipFrames;
    std::vector<FakePlay> plays;
    SoundPosition listener;
    float rolloff = -1.0f;
    bool refusePlays = false;
    bool finishMusicAtOnce = false;  // voices made from now on finish every buffer at once
    std::vector<std::shared_ptr<FakeVoiceRecord>> voices;
};

class FakeAudioDevice final : public AudioDevice {
public:
    explicit FakeAudioDevice(std::shared_ptr<FakeDeviceRecord> record) : m_Record(std::move(record)) {}
    int CreateClip(const int16_t*, int frames, int) override
    {
        if (frames <= 0)
            return -1;
        m_Record->clipFrames.push_back(frames);
        return static_cast<int>(m_Record->clipFrames.size()) - 1;
    }
    bool PlayClip(int clip, SoundPosition at, float gain) override
    {
        if (m_Record->refusePlays || clip < 0 || clip >= static_cast<int>(m_Record->clipFrames.size()))
            return false;
        m_Record->plays.push_back({clip, at, gain});
        return true;
    }
    void SetListenerPosition(SoundPosition at) override { m_Record->listener = at; }
    void SetRolloffFactor(float factor) override { m_Record->rolloff = factor; }
    std::unique_ptr<AudioStreamVoice> CreateStreamVoice(int channels, int sampleRate, int bufferCount) override
    {
        if (channels < 1 || channels > 2)
            return nullptr;
        auto voice = std::make_shared<FakeVoiceRecord>();
        voice->channels = channels;
        voice->sampleRate = sampleRate;
        voice->capacity = bufferCount;
        voice->finishEverything = m_Record->finishMusicAtOnce;
        m_Record->voices.push_back(voice);
        return std::make_unique<FakeStreamVoice>(voice);
    }

private:
    std::shared_ptr<FakeDeviceRecord> m_Record;
};
