/*
 * Tests the music stream and the player built on it, using a fake voice whose shared record the
 * test reads and drains by hand. MusicStream keeps a fixed number of fixed-size buffers queued,
 * refills one for each buffer the test marks finished, and restarts the voice if it ran dry.
 * MusicPlayer drives the stream itself and reports the end of the piece once through TakeEvent.
 * Stop must silence at once, raise no event and keep the gain.
 */
#include "sound/music_player.h"
#include "sound/music_stream.h"

#include "fake_audio_device.h"
#include "test_audio_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// A stream of a tone file into a fake voice the test drains by hand.
struct StreamFixture {
    // The test and the fake voice share record, so every queue, play and stop the stream makes is
    // visible here; its capacity of kMusicBuffersAhead lets the voice refuse any extra buffer.
    explicit StreamFixture(double seconds, int channels = 2, int rate = 44100) : folder("music_stream")
    {
        EXPECT_TRUE(WriteTone("tune.wav", AudioFormat::Wav, channels, rate, seconds));
        // The frame count the stream must deliver in total, for example 2.0 s at 44100 Hz gives
        // 88200.
        frames = static_cast<long>(seconds * rate);
        record->channels = channels;
        record->sampleRate = rate;
        record->capacity = kMusicBuffersAhead;
        stream = std::make_unique<MusicStream>(SoundFile::Open("tune.wav"), std::make_unique<FakeStreamVoice>(record));
    }
    ScratchGameFolder folder;
    long frames = 0;
    std::shared_ptr<FakeVoiceRecord> record = std::make_shared<FakeVoiceRecord>();
    std::unique_ptr<MusicStream> stream;
};

} // namespace

TEST(MusicStream, KeepsOnlyAFewSmallBuffersAhead)
{
    StreamFixture f(2.0);
    // The first pump fills the voice to capacity and starts it.
    EXPECT_TRUE(f.stream->Pump());
    EXPECT_EQ(f.record->pending, kMusicBuffersAhead);
    EXPECT_EQ(f.record->queuedFrames, long{kMusicBuffersAhead} * kMusicBufferFrames);
    EXPECT_TRUE(f.record->playing);

    EXPECT_TRUE(f.stream->Pump());  // nothing finished: nothing more decoded
    EXPECT_EQ(f.record->queuedFrames, long{kMusicBuffersAhead} * kMusicBufferFrames);

    // Marking one buffer played frees one slot, so the next pump decodes exactly one more buffer
    // and the queue is full again.
    f.record->Finish(1);
    EXPECT_TRUE(f.stream->Pump());
    EXPECT_EQ(f.record->pending, kMusicBuffersAhead);
    EXPECT_EQ(f.record->queuedFrames, long{kMusicBuffersAhead + 1} * kMusicBufferFrames);
    EXPECT_EQ(f.record->largestBuffer, kMusicBufferFrames);
}

TEST(MusicStream, DeliversEveryFrameOnceAndEndsAfterTheLastBufferPlayed)
{
    StreamFixture f(1.0, 1, 22050);
    int pumps = 0;
    while (f.stream->Pump()) {
        f.record->Finish(1);
        // The cap turns a stream that never reports its end into a failure instead of an endless
        // loop.
        ASSERT_LT(++pumps, 1000);
    }
    // 1.0 s of mono at 22050 Hz must arrive as exactly 22050 frames, none lost or repeated.
    EXPECT_EQ(f.record->queuedFrames, f.frames);
    EXPECT_EQ(f.record->pending, 0);
    // Once ended, the stream stays ended.
    EXPECT_FALSE(f.stream->Pump());
}

TEST(MusicStream, RestartsTheVoiceAfterItRanDry)
{
    StreamFixture f(2.0);
    f.stream->Pump();
    f.record->Finish(kMusicBuffersAhead);  // a late refill: the mixer played everything and stopped
    EXPECT_FALSE(f.record->playing);
    EXPECT_TRUE(f.stream->Pump());
    EXPECT_TRUE(f.record->playing);
    EXPECT_EQ(f.record->plays, 2);
}

TEST(MusicPlayer, RaisesOneCompletionEventWhenThePieceHasPlayed)
{
    StreamFixture f(0.5);
    MusicPlayer player(std::move(f.stream));
    int code = 0;
    EXPECT_FALSE(player.TakeEvent(&code));  // the voice holds its buffers until the test drains them
    // The player works on its own, so the end is polled with a deadline while one buffer at a time
    // is released.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool completed = false;
    while (!completed && std::chrono::steady_clock::now() < deadline) {
        f.record->Finish(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        completed = player.TakeEvent(&code);
    }
    ASSERT_TRUE(completed);
    EXPECT_EQ(code, kMusicEventComplete);
    EXPECT_EQ(f.record->queuedFrames, f.frames);
    EXPECT_FALSE(player.TakeEvent(&code));
}

TEST(MusicPlayer, StopSilencesAtOnceAndRaisesNothing)
{
    StreamFixture f(5.0);
    MusicPlayer player(std::move(f.stream));
    player.SetGain(0.25f);
    player.Stop();
    // A second Stop must be harmless.
    player.Stop();
    int code = 0;
    EXPECT_FALSE(player.TakeEvent(&code));
    EXPECT_TRUE(f.record->stopped);
    EXPECT_FALSE(f.record->playing);
    EXPECT_FLOAT_EQ(f.record->gain, 0.25f);
}
