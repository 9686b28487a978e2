#include "sound/music_stream.h"

MusicStream::MusicStream(std::unique_ptr<SoundFile> file, std::unique_ptr<AudioStreamVoice> voice)
    : m_pFile(std::move(file)),
      m_pVoice(std::move(voice)),
      m_Scratch(static_cast<size_t>(kMusicBufferFrames) * m_pFile->Channels())
{
}

bool MusicStream::Pump()
{
    while (!m_EndOfFile && m_pVoice->PendingBuffers() < kMusicBuffersAhead) {
        const int frames = m_pFile->ReadFrames(m_Scratch.data(), kMusicBufferFrames);
        // A refused buffer ends the piece too: better a short piece than a stuck one.
        if (frames == 0 || !m_pVoice->Queue(m_Scratch.data(), frames))
            m_EndOfFile = true;
    }
    const bool pending = m_pVoice->PendingBuffers() > 0;
    // Starts the voice, or restarts it when a late refill let it run dry.
    if (pending && !m_pVoice->IsPlaying())
        m_pVoice->Play();
    return pending || !m_EndOfFile;
}
