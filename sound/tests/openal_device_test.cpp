/*
 * Tests the OpenAL device against OpenAL Soft's null driver, which mixes for real but outputs
 * nothing. SetUp opens a device for each test, MakeClip builds a test clip, and PlayingSources
 * asks OpenAL itself which sources are playing. Between them the tests check a limit of 64
 * overlapping clip plays, the reuse of finished voices, listener-relative placement with roll-off
 * and gain, stream voices that hold a fixed number of buffers, and the refusal of an unknown
 * device name.
 */
#include "sound/openal_device.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// OpenAL Soft on its null driver: a real mixer that plays into nothing.
class OpenALDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a driver already chosen in the environment and only picks the
        // null driver when none is set.
        setenv("ALSOFT_DRIVERS", "null", 0);
        device = OpenOpenALDevice();
        ASSERT_TRUE(device);
    }

    // A mono clip of seconds of a quiet square wave at 22050 Hz.
    int MakeClip(double seconds)
    {
        std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = (i / 50) % 2 ? 1000 : -1000;
        return device->CreateClip(samples.data(), static_cast<int>(samples.size()), 22050);
    }

    // The sources OpenAL is playing now (OpenAL Soft numbers them from 1).
    static std::vector<ALuint> PlayingSources()
    {
        std::vector<ALuint> playing;
        // Asks OpenAL directly instead of trusting the device's own bookkeeping, by probing every
        // id up to 512 and skipping those that are not sources.
        for (ALuint id = 1; id <= 512; ++id) {
            ALint state = 0;
            if (alIsSource(id)) {
                alGetSourcei(id, AL_SOURCE_STATE, &state);
                if (state == AL_PLAYING)
                    playing.push_back(id);
            }
        }
        return playing;
    }

    std::unique_ptr<AudioDevice> device;
};

} // namespace

TEST_F(OpenALDeviceTest, OverlappingPlaysNeverCutEachOtherShort)
{
    const int clip = MakeClip(2.0);
    ASSERT_GE(clip, 0);
    int accepted = 0;
    // The count cap stops the loop if the device never refuses.
    while (device->PlayClip(clip, SoundPosition{}, 1.0f) && accepted < 1000)
        ++accepted;
    EXPECT_EQ(accepted, 64);  // then every voice is busy and the play is refused
    EXPECT_EQ(PlayingSources().size(), 64u);

    // An id no clip was created for and a negative id are both refused.
    EXPECT_FALSE(device->PlayClip(clip + 1, SoundPosition{}, 1.0f));
    EXPECT_FALSE(device->PlayClip(-1, SoundPosition{}, 1.0f));
}

TEST_F(OpenALDeviceTest, FinishedVoicesAreReused)
{
    // A 10 ms clip ends quickly, so each round waits until every source has stopped. Rounds two
    // and three can only place 64 plays if finished voices went back to the pool.
    const int clip = MakeClip(0.01);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE(device->PlayClip(clip, SoundPosition{}, 1.0f)) << "round " << round << " play " << i;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!PlayingSources().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(OpenALDeviceTest, PlacesClipsRelativeToTheListenerWithRolloffAndGain)
{
    device->SetRolloffFactor(0.05f);
    device->SetListenerPosition(SoundPosition{10.0f, 20.0f, 30.0f});
    // The device is expected to store this gain on the source exactly as passed.
    ASSERT_TRUE(device->PlayClip(MakeClip(1.0), SoundPosition{3.0f, 1.0f, 4.0f}, 0.501187f));

    const std::vector<ALuint> playing = PlayingSources();
    ASSERT_EQ(playing.size(), 1u);
    ALint relative = AL_FALSE;
    alGetSourcei(playing[0], AL_SOURCE_RELATIVE, &relative);
    EXPECT_EQ(relative, AL_TRUE);
    ALfloat x = 0, y = 0, z = 0, rolloff = 0, gain = 0;
    alGetSource3f(playing[0], AL_POSITION, &x, &y, &z);
    alGetSourcef(playing[0], AL_ROLLOFF_FACTOR, &rolloff);
    alGetSourcef(playing[0], AL_GAIN, &gain);
    // The game's +Z (ahead) is OpenAL's -Z.
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FLOAT_EQ(z, -4.0f);
    EXPECT_FLOAT_EQ(rolloff, 0.05f);
    EXPECT_FLOAT_EQ(gain, 0.501187f);
    alGetListener3f(AL_POSITION, &x, &y, &z);
    // The listener's game z of 30 is mirrored the same way.
    EXPECT_FLOAT_EQ(z, -30.0f);
}

TEST_F(OpenALDeviceTest, StreamVoiceHoldsItsBuffersAndPlaysThemOut)
{
    // Three channels and a rate of 0 are refused.
    EXPECT_FALSE(device->CreateStreamVoice(3, 44100, 4));
    EXPECT_FALSE(device->CreateStreamVoice(2, 0, 4));
    std::unique_ptr<AudioStreamVoice> voice = device->CreateStreamVoice(2, 44100, 4);
    ASSERT_TRUE(voice);
    // 2 * 441 samples are 441 stereo frames, which is 10 ms at 44100 Hz.
    const std::vector<int16_t> block(2 * 441, 500);  // 10 ms
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(voice->Queue(block.data(), 441));
    // The fifth buffer is refused because the voice was made with room for four.
    EXPECT_FALSE(voice->Queue(block.data(), 441));
    EXPECT_EQ(voice->PendingBuffers(), 4);
    voice->Play();
    EXPECT_TRUE(voice->IsPlaying());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (voice->PendingBuffers() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(voice->PendingBuffers(), 0);
    // With every buffer played the voice has stopped by itself.
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(voice->Queue(block.data(), 441));  // finished buffers are free again

    voice->Stop();
    // Stop leaves no buffers pending.
    EXPECT_EQ(voice->PendingBuffers(), 0);
}

TEST(OpenALDeviceOpen, AnUnknownDeviceFailsCleanly)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    // An unknown device name gives a null device rather than an error.
    EXPECT_FALSE(OpenOpenALDevice("no such sound card"));
}
