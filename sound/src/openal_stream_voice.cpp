/*
 * Streams 16-bit PCM through one OpenAL source and a fixed set of buffers that cycle between
 * m_Free and the source's queue: Queue fills a free buffer and appends it, and PendingBuffers
 * moves finished ones back and reports how many are still queued. m_All keeps every buffer so the
 * destructor can delete them.
 */
#include "openal_stream_voice.h"

std::unique_ptr<AudioStreamVoice> OpenALStreamVoice::Create(int channels, int sampleRate, int bufferCount)
{
    if ((channels != 1 && channels != 2) || sampleRate <= 0 || bufferCount <= 0)
        return nullptr;
    // Clears any earlier error, so the check after alGenSources sees only this call's.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    std::vector<ALuint> buffers(static_cast<size_t>(bufferCount));
    alGenBuffers(bufferCount, buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        // The source made above is released when the buffers cannot be had.
        alDeleteSources(1, &source);
        return nullptr;
    }
    // Music sits on the listener and does not fade with distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    const ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    return std::unique_ptr<AudioStreamVoice>(
        new OpenALStreamVoice(source, std::move(buffers), format, channels, sampleRate));
}

// m_Free is declared before m_All, so it copies buffers before m_All takes them by move; every
// buffer starts free.
OpenALStreamVoice::OpenALStreamVoice(ALuint source, std::vector<ALuint> buffers, ALenum format, int channels,
                                     int sampleRate)
    : m_Source(source), m_Free(buffers), m_All(std::move(buffers)), m_Format(format), m_Channels(channels),
      m_SampleRate(sampleRate)
{
}

OpenALStreamVoice::~OpenALStreamVoice()
{
    alSourceStop(m_Source);
    // Detaches the queued buffers so that none is still in use by the source when the buffers are
    // deleted.
    alSourcei(m_Source, AL_BUFFER, 0);
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(static_cast<ALsizei>(m_All.size()), m_All.data());
}

int OpenALStreamVoice::PendingBuffers()
{
    // Finished buffers come off the queue at once: a stopped source that is
    // played again would otherwise replay them.
    ALint processed = 0;
    alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        m_Free.push_back(buffer);
    }
    ALint queued = 0;
    alGetSourcei(m_Source, AL_BUFFERS_QUEUED, &queued);
    return queued;
}

bool OpenALStreamVoice::Queue(const int16_t* samples, int frames)
{
    // Refuses once every buffer is queued, so at most bufferCount are ever pending.
    if (m_Free.empty() || frames <= 0)
        return false;
    const ALuint buffer = m_Free.back();
    m_Free.pop_back();
    // Byte size is frames times channels times two: 1000 stereo frames give 4000 bytes.
    alBufferData(buffer, m_Format, samples, frames * m_Channels * static_cast<ALsizei>(sizeof(int16_t)), m_SampleRate);
    alSourceQueueBuffers(m_Source, 1, &buffer);
    return true;
}

void OpenALStreamVoice::Play()
{
    alSourcePlay(m_Source);
}

bool OpenALStreamVoice::IsPlaying()
{
    // AL_STOPPED is kept if the query fails, so the source then reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenALStreamVoice::Stop()
{
    alSourceStop(m_Source);
    PendingBuffers();  // a stopped source has played everything: take the buffers back
}

void OpenALStreamVoice::SetGain(float gain)
{
    alSourcef(m_Source, AL_GAIN, gain);
}
