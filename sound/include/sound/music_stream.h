#pragma once
// Streams one music file into a voice a few small buffers ahead, so a long
// MP3 costs a few tens of KB instead of its whole decoded size.
#include "sound/audio_device.h"
#include "sound/sound_file.h"

#include <cstdint>
#include <memory>
#include <vector>

// 4096 frames is 93 ms at 44.1 kHz; four of them keep a third of a second
// decoded ahead, enough to ride out a late refill.
constexpr int kMusicBufferFrames = 4096;
constexpr int kMusicBuffersAhead = 4;

class MusicStream {
public:
    // Takes both; the voice must have been made for the file's channels and
    // rate with room for kMusicBuffersAhead buffers.
    MusicStream(std::unique_ptr<SoundFile> file, std::unique_ptr<AudioStreamVoice> voice);

    // Tops the voice up to kMusicBuffersAhead buffers and (re)starts it when
    // it is not playing. Returns false once the whole file has been played.
    // Decodes at most kMusicBuffersAhead buffers per call.
    bool Pump();

    AudioStreamVoice& Voice() { return *m_pVoice; }

private:
    std::unique_ptr<SoundFile> m_pFile;
    std::unique_ptr<AudioStreamVoice> m_pVoice;
    std::vector<int16_t> m_Scratch;
    bool m_EndOfFile = false;
};
