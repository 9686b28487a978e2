/*
 * Runs a worker thread that calls the stream's Pump about every 10 ms until Pump reports the end
 * or Stop is asked; the end is published through an atomic flag that the main thread drains, once
 * per completion, with TakeEvent.
 */
#include "sound/music_player.h"

#include <chrono>

namespace {
// A refill every 10 ms keeps the third of a second buffered ahead full.
constexpr auto kRefillInterval = std::chrono::milliseconds(10);
} // namespace

MusicPlayer::MusicPlayer(std::unique_ptr<MusicStream> stream)
    : m_pStream(std::move(stream)), m_Worker(&MusicPlayer::Run, this)
{
}

MusicPlayer::~MusicPlayer()
{
    Stop();
}

void MusicPlayer::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_StopRequested = true;
    }
    m_Wake.notify_one();
    if (m_Worker.joinable())
        m_Worker.join();
    // The voice is stopped only after the join, so a last Pump on the worker cannot start it
    // again.
    m_pStream->Voice().Stop();
}

void MusicPlayer::SetGain(float gain)
{
    m_pStream->Voice().SetGain(gain);
}

bool MusicPlayer::TakeEvent(int* code)
{
    if (!m_Completed.exchange(false))
        return false;
    *code = kMusicEventComplete;
    return true;
}

void MusicPlayer::Run()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_StopRequested) {
        // The mutex is released while decoding, so Stop is not held up behind a slow Pump.
        lock.unlock();
        const bool more = m_pStream->Pump();
        lock.lock();
        if (!more) {
            m_Completed = true;
            return;
        }
        m_Wake.wait_for(lock, kRefillInterval, [this] { return m_StopRequested; });
    }
}
