#pragma once
// Plays a MusicStream on a worker thread of its own, so decoding never costs
// the game's frame anything; the main thread only polls for its end.
#include "sound/music_stream.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Music event codes, as the play-list logic numbers them.
constexpr int kMusicEventComplete = 1;
constexpr int kMusicEventUserAbort = 2;

class MusicPlayer {
public:
    // Starts playing at once.
    explicit MusicPlayer(std::unique_ptr<MusicStream> stream);
    // Stops.
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Ends the worker and silences the music; waits at most one refill.
    // Events already raised stay pending. Safe to call twice.
    void Stop();
    // Linear gain of the music, applied at once.
    void SetGain(float gain);
    // Takes the oldest pending event without waiting: true and its code in
    // *code, or false when none is pending. The only event is
    // kMusicEventComplete, raised once when the file has played to its end.
    bool TakeEvent(int* code);

private:
    void Run();

    std::unique_ptr<MusicStream> m_pStream;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_StopRequested = false;
    std::atomic<bool> m_Completed{false};
    std::thread m_Worker;
};
