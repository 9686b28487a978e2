/*
 * Tests the sound manager on a fake device whose record the test reads. The manager finds sounds
 * in the sound folder and playlists in the root, keeps loaded effects by exact name, turns volumes
 * into attenuations, and starts music through stream voices. HandleMusicEvents takes the end of a
 * piece and moves a playlist on. Tests that check asynchronous music poll with WaitFor and drain
 * the fake voices, while ExpectInert holds every call of a manager without a device to a refusal
 * or a zero.
 */
#include "sound/sound_manager.h"
#include "sound/volume_curve.h"

#include "fake_audio_device.h"
#include "test_audio_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace {

// done is checked before the deadline, so a condition that is already true passes at once;
// otherwise it is polled every 2 ms for up to 5 s.
bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Waits until a 0.2 s stereo piece has gone through a voice that finishes
// every buffer at once, and a moment more for the worker to see the end.
void WaitUntilPlayed(FakeVoiceRecord& voice)
{
    // 0.2 s of 44100 Hz music is 8820 frames.
    ASSERT_TRUE(WaitFor([&] { return voice.QueuedFrames() >= 8820; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// A manager on a recording device, in a working folder with a few sounds:
// "beep.wav" (mono 22050 Hz, 0.1 s) and the music "HighScore.mp3" and
// "Race - Constellations.mp3" (stereo 44100 Hz, 0.2 s).
class SoundManagerTest : public testing::Test {
protected:
    // The fake device shares the device record, so the test sees every clip, play and voice the
    // manager creates.
    SoundManagerTest() : folder("manager")
    {
        EXPECT_TRUE(WriteTone(folder.SoundFolder() / "beep.wav", AudioFormat::Wav, 1, 22050, 0.1));
        EXPECT_TRUE(WriteTone(folder.SoundFolder() / "HighScore.mp3", AudioFormat::Mp3, 2, 44100, 0.2));
        EXPECT_TRUE(WriteTone(folder.SoundFolder() / "Race - Constellations.mp3", AudioFormat::Mp3, 2, 44100, 0.2));
        EXPECT_EQ(manager.InitWithDevice(std::make_unique<FakeAudioDevice>(device)), 0);
    }

    // Binary mode keeps CR LF and a missing final line end just as written.
    void WritePlaylist(const std::string& name, const std::string& text)
    {
        std::ofstream(folder.Root() / name, std::ios::binary) << text;
    }

    ScratchGameFolder folder;
    std::shared_ptr<FakeDeviceRecord> device = std::make_shared<FakeDeviceRecord>();
    SoundManager manager;
};

// Every operation of a manager that has no device.
void ExpectInert(SoundManager& manager, const char* when)
{
    SCOPED_TRACE(when);
    // Each call must refuse or return zero and must not crash.
    EXPECT_FALSE(manager.IsInitialised());
    EXPECT_FALSE(manager.LoadSound("beep.wav"));
    EXPECT_FALSE(manager.PlaySound("beep.wav"));
    EXPECT_FALSE(manager.PlaySoundAt("beep.wav", 1, 2, 3));
    EXPECT_FALSE(manager.PlayMusic("HighScore.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("HighScore.mp3"));
    EXPECT_FALSE(manager.LoadPlaylist("list.m3u"));
    EXPECT_FALSE(manager.LoadAudioFile("beep.wav"));
    manager.SetSoundVolume(50);
    manager.SetMusicVolume(50);
    manager.SetListenerPosition(1, 2, 3);
    manager.StopMusic();
    manager.HandleMusicEvents(1);
    EXPECT_EQ(manager.EffectAttenuation(), 0);
    EXPECT_EQ(manager.MusicAttenuation(), 0);
    EXPECT_EQ(manager.EffectCount(), 0);
}

} // namespace

TEST_F(SoundManagerTest, DoesNothingWithoutADevice)
{
    SoundManager fresh;
    ExpectInert(fresh, "before Init");
    // A null device is reported as kSoundInitFailed and leaves the manager as inert as before.
    EXPECT_EQ(fresh.InitWithDevice(nullptr), kSoundInitFailed);
    ExpectInert(fresh, "after a failed Init");

    // Shutdown after a sound was loaded and music started must also return the manager to the
    // inert state.
    ASSERT_TRUE(manager.LoadSound("beep.wav"));
    ASSERT_TRUE(manager.PlayMusic("HighScore.mp3"));
    manager.Shutdown();
    ExpectInert(manager, "after Shutdown");
}

TEST_F(SoundManagerTest, AcquireSharesOneInstanceUntilTheLastRelease)
{
    // Every Acquire is paired with a Release, so the shared instance does not outlive this test.
    SoundManager* first = SoundManager::Acquire();
    SoundManager* second = SoundManager::Acquire();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first->InitWithDevice(std::make_unique<FakeAudioDevice>(device)), 0);
    SoundManager::Release();
    EXPECT_TRUE(first->IsInitialised());  // still held once
    SoundManager::Release();
    SoundManager::Release();  // one too many: ignored
    SoundManager* third = SoundManager::Acquire();
    EXPECT_FALSE(third->IsInitialised());  // a new instance
    SoundManager::Release();
}

// The cases run in order on one manager, so the expected counts build up: "Beep.WAV" loads as a
// second effect under its own name, and failing names leave the previous effects, music and
// playlist in place.
TEST_F(SoundManagerTest, LoadAudioFileDispatchesByExtension)
{
    WritePlaylist("list.m3u", "#EXTM3U\n#EXTINF:1,Race\nRace - Constellations.mp3\n");
    struct Case {
        const char* name;
        bool result;
        int effects;           // loaded effects afterwards
        const char* music;     // current music afterwards, or null
        size_t playlistSize;
    } cases[] = {
        {"beep.wav", true, 1, nullptr, 0},
        {"Beep.WAV", true, 2, nullptr, 0},  // the file is found whatever the case
        {"HighScore.MP3", true, 2, "HighScore.MP3", 0},
        {"list.m3u", true, 2, "Race - Constellations.mp3", 1},
        {"readme", false, 2, "Race - Constellations.mp3", 1},
        {"notes.txt", false, 2, "Race - Constellations.mp3", 1},
        {"dir.v2\\beep", false, 2, "Race - Constellations.mp3", 1},
        {"missing.wav", false, 2, "Race - Constellations.mp3", 1},
    };
    // An .m3u replaces the current music with its first entry.
    for (const Case& c : cases) {
        EXPECT_EQ(manager.LoadAudioFile(c.name), c.result) << c.name;
        EXPECT_EQ(manager.EffectCount(), c.effects) << c.name;
        if (c.music) {
            EXPECT_TRUE(manager.IsCurrentMusic(c.music)) << c.name;
        }
        EXPECT_EQ(manager.Playlist().size(), c.playlistSize) << c.name;
    }
}

TEST_F(SoundManagerTest, PlaysOnlyLoadedEffectsByTheirExactName)
{
    // The roll-off factor is already set during initialisation.
    EXPECT_EQ(device->rolloff, 0.05f);
    ASSERT_TRUE(manager.LoadSound("beep.wav"));
    ASSERT_EQ(device->clipFrames.size(), 1u);
    // 0.1 s at 22050 Hz is 2205 frames.
    EXPECT_EQ(device->clipFrames[0], 2205);

    EXPECT_TRUE(manager.PlaySound("beep.wav"));
    EXPECT_TRUE(manager.PlaySoundAt("beep.wav", 1.0f, 2.0f, -3.0f));
    EXPECT_FALSE(manager.PlaySound("never.wav"));
    // Loading finds files whatever the case, but playing looks up the exact name that was loaded.
    EXPECT_FALSE(manager.PlaySound("BEEP.WAV"));
    EXPECT_FALSE(manager.PlaySoundAt("never.wav", 0, 0, 0));
    ASSERT_EQ(device->plays.size(), 2u);
    // PlaySound places the clip at the origin.
    EXPECT_EQ(device->plays[0].at.x, 0.0f);
    EXPECT_EQ(device->plays[0].at.z, 0.0f);
    EXPECT_EQ(device->plays[1].at.x, 1.0f);
    EXPECT_EQ(device->plays[1].at.y, 2.0f);
    EXPECT_EQ(device->plays[1].at.z, -3.0f);

    manager.SetListenerPosition(4, 5, 6);
    EXPECT_EQ(device->listener.z, 6.0f);

    device->refusePlays = true;  // every voice busy
    EXPECT_FALSE(manager.PlaySound("beep.wav"));
    // With the device refusing plays, PlaySound reports the refusal while PlaySoundAt is still
    // expected to return true.
    EXPECT_TRUE(manager.PlaySoundAt("beep.wav", 0, 0, 0));
}

TEST_F(SoundManagerTest, MissingAndUnplayableFilesAreRefusedAndLeaveNothingBehind)
{
    // Zero-length effects, four-channel music and text that claims to be MP3 are refused, as are
    // missing files, and none of them leaves an effect, a play or a clip behind.
    EXPECT_TRUE(WriteTone(folder.SoundFolder() / "empty.wav", AudioFormat::Wav, 1, 22050, 0.0));
    EXPECT_TRUE(WriteTone(folder.SoundFolder() / "quad.wav", AudioFormat::Wav, 4, 22050, 0.1));
    std::ofstream(folder.SoundFolder() / "text.mp3") << "ID3 this is no music at all";
    EXPECT_FALSE(manager.LoadSound("empty.wav"));
    EXPECT_FALSE(manager.PlayMusic("quad.wav"));  // music is mono or stereo
    EXPECT_FALSE(manager.PlayMusic("text.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("text.mp3"));

    EXPECT_FALSE(manager.LoadSound("missing.wav"));
    EXPECT_EQ(manager.EffectCount(), 0);
    EXPECT_FALSE(manager.PlaySound("missing.wav"));
    EXPECT_TRUE(device->plays.empty());

    EXPECT_FALSE(manager.PlayMusic("missing.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("missing.mp3"));
    EXPECT_FALSE(manager.LoadPlaylist("missing.m3u"));
    EXPECT_TRUE(device->clipFrames.empty());
}

TEST_F(SoundManagerTest, NamesMustFitAndStayInsideTheSoundFolder)
{
    // secret.wav lies outside the sound folder, and both separator styles must fail to reach it.
    EXPECT_TRUE(WriteTone(folder.Root() / "secret.wav", AudioFormat::Wav, 1, 8000, 0.1));
    EXPECT_FALSE(manager.LoadSound("..\\..\\secret.wav"));
    EXPECT_FALSE(manager.PlayMusic("../../secret.wav"));

    // (kMaxSoundName - 4) + ".wav" is exactly kMaxSoundName characters and is accepted; one more
    // character is refused.
    const std::string longName = std::string(kMaxSoundName - 4, 'b') + ".wav";
    std::filesystem::copy_file(folder.SoundFolder() / "beep.wav", folder.SoundFolder() / longName);
    EXPECT_TRUE(manager.LoadSound(longName));
    std::filesystem::copy_file(folder.SoundFolder() / "beep.wav", folder.SoundFolder() / ("b" + longName));
    EXPECT_FALSE(manager.LoadSound("b" + longName));
    EXPECT_EQ(manager.EffectCount(), 1);
}

TEST_F(SoundManagerTest, EffectVolumeReachesEveryPlayIncludingEffectsLoadedLater)
{
    ASSERT_TRUE(manager.LoadSound("beep.wav"));
    // The test pins the curve's values: volume 0 gives -9600, volumes above 100 clamp to 0, and
    // volume 50 gives -692.
    manager.SetSoundVolume(0);
    EXPECT_EQ(manager.EffectAttenuation(), -9600);
    manager.SetSoundVolume(150);
    EXPECT_EQ(manager.EffectAttenuation(), 0);
    manager.SetSoundVolume(50);
    EXPECT_EQ(manager.EffectAttenuation(), -692);

    std::filesystem::copy_file(folder.SoundFolder() / "beep.wav", folder.SoundFolder() / "later.wav");
    // An effect loaded after the volume change must still play at that volume.
    ASSERT_TRUE(manager.LoadSound("later.wav"));
    manager.PlaySound("beep.wav");
    manager.PlaySoundAt("later.wav", 1, 0, 0);
    ASSERT_EQ(device->plays.size(), 2u);
    for (const FakePlay& play : device->plays)
        EXPECT_FLOAT_EQ(play.gain, AttenuationToGain(-692));
}

TEST_F(SoundManagerTest, MusicVolumeAppliesNowAndToMusicStartedLater)
{
    // For music both negative and zero volume give -10000.
    manager.SetMusicVolume(-5);
    EXPECT_EQ(manager.MusicAttenuation(), -10000);
    manager.SetMusicVolume(0);
    EXPECT_EQ(manager.MusicAttenuation(), -10000);
    manager.SetMusicVolume(10);
    // The volume set before PlayMusic reaches the new voice's gain.
    ASSERT_TRUE(manager.PlayMusic("HighScore.mp3"));
    ASSERT_EQ(device->voices.size(), 1u);
    EXPECT_FLOAT_EQ(device->voices[0]->gain, AttenuationToGain(-2302));
    // Changing the volume while the music plays updates the live voice at once.
    manager.SetMusicVolume(100);
    EXPECT_FLOAT_EQ(device->voices[0]->gain, 1.0f);
    EXPECT_EQ(device->voices[0]->channels, 2);
    EXPECT_EQ(device->voices[0]->sampleRate, 44100);
}

TEST_F(SoundManagerTest, IsCurrentMusicFollowsStartsStopsAndFailures)
{
    EXPECT_FALSE(manager.IsCurrentMusic("HighScore.mp3"));
    device->finishMusicAtOnce = true;
    ASSERT_TRUE(manager.PlayMusic("HighScore.mp3"));
    EXPECT_TRUE(manager.IsCurrentMusic("HighScore.mp3"));
    // The current-music check is case-sensitive.
    EXPECT_FALSE(manager.IsCurrentMusic("highscore.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("Race - Constellations.mp3"));

    // Played to its end, the piece stays current.
    WaitUntilPlayed(*device->voices[0]);
    EXPECT_TRUE(manager.IsCurrentMusic("HighScore.mp3"));

    // Only StopMusic or a new start clears the current piece.
    manager.StopMusic();
    EXPECT_FALSE(manager.IsCurrentMusic("HighScore.mp3"));

    ASSERT_TRUE(manager.PlayMusic("HighScore.mp3"));
    EXPECT_FALSE(manager.PlayMusic("missing.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("HighScore.mp3"));
    EXPECT_FALSE(manager.IsCurrentMusic("missing.mp3"));
    EXPECT_TRUE(device->voices[1]->stopped);  // the old piece was stopped before the new one was tried
}

TEST_F(SoundManagerTest, PlaylistStartsItsFirstEntryFromTheSoundFolder)
{
    // The last line has no line end: the whole name must survive.
    WritePlaylist("race.m3u", "#EXTM3U\r\n#EXTINF:213,Constellations\r\nRace - Constellations.mp3");
    ASSERT_TRUE(manager.LoadPlaylist("race.m3u"));
    ASSERT_EQ(manager.Playlist().size(), 1u);
    EXPECT_EQ(manager.Playlist()[0].lengthSeconds, 213);
    EXPECT_EQ(manager.Playlist()[0].title, "Constellations");
    EXPECT_EQ(manager.Playlist()[0].file, "Race - Constellations.mp3");
    EXPECT_EQ(manager.PlaylistIndex(), 0);
    EXPECT_TRUE(manager.IsCurrentMusic("Race - Constellations.mp3"));
    EXPECT_EQ(device->voices.size(), 1u);

    WritePlaylist("empty.m3u", "#EXTM3U\n");
    // The test restarts the manager before loading the next playlist.
    manager.Shutdown();
    ASSERT_EQ(manager.InitWithDevice(std::make_unique<FakeAudioDevice>(device)), 0);
    // A playlist without entries is refused.
    EXPECT_FALSE(manager.LoadPlaylist("empty.m3u"));
}

TEST_F(SoundManagerTest, EndedMusicAdvancesThePlaylistAndWraps)
{
    WritePlaylist("two.m3u",
                  "#EXTM3U\n#EXTINF:1,High\nHighScore.mp3\n#EXTINF:1,Race\nRace - Constellations.mp3\n");
    device->finishMusicAtOnce = true;
    ASSERT_TRUE(manager.LoadPlaylist("two.m3u"));
    // The list starts with HighScore.mp3, so each end moves on one entry and wraps after the last,
    // ending back at index 1.
    const char* expected[] = {"Race - Constellations.mp3", "HighScore.mp3", "Race - Constellations.mp3"};
    for (const char* next : expected) {
        ASSERT_TRUE(WaitFor([&] {
            // Events are handled inside the wait so each end is seen while polling.
            manager.HandleMusicEvents(0);
            return manager.IsCurrentMusic(next);
        })) << next;
    }
    EXPECT_EQ(manager.PlaylistIndex(), 1);
}

TEST_F(SoundManagerTest, HandleMusicEventsActsOnlyOnPendingEventsAndSkipTwoStops)
{
    WritePlaylist("two.m3u",
                  "#EXTM3U\n#EXTINF:1,High\nHighScore.mp3\n#EXTINF:1,Race\nRace - Constellations.mp3\n");
    ASSERT_TRUE(manager.LoadPlaylist("two.m3u"));

    // The piece is still playing: nothing is pending, even skip 1 changes nothing.
    manager.HandleMusicEvents(1);
    EXPECT_TRUE(manager.IsCurrentMusic("HighScore.mp3"));

    // Skip 2 turns the end of the piece into an abort: the music stops.
    ASSERT_TRUE(WaitFor([&] {
        // Without finishMusicAtOnce the test drains the voice itself on every poll.
        device->voices[0]->Finish(kMusicBuffersAhead);
        manager.HandleMusicEvents(2);
        return !manager.IsCurrentMusic("HighScore.mp3");
    }));
    // After skip 2 the index stays put and no new voice is opened.
    EXPECT_EQ(manager.PlaylistIndex(), 0);
    EXPECT_EQ(device->voices.size(), 1u);
}

TEST_F(SoundManagerTest, UnplayableEntriesDoNotHangEventHandling)
{
    WritePlaylist("broken.m3u", "#EXTM3U\n#EXTINF:1,Good\nHighScore.mp3\n#EXTINF:1,Gone\ngone.mp3\n"
                                "#EXTINF:1,Gone too\ngone too.mp3\n");
    device->finishMusicAtOnce = true;
    ASSERT_TRUE(manager.LoadPlaylist("broken.m3u"));
    // The list first moves from HighScore.mp3 to the missing entry at index 1.
    ASSERT_TRUE(WaitFor([&] {
        manager.HandleMusicEvents(0);
        return manager.PlaylistIndex() == 1;
    }));
    EXPECT_FALSE(manager.IsCurrentMusic("gone.mp3"));
    // A failed start raises no end event, so handling again does not skip on to the third entry.
    manager.HandleMusicEvents(0);  // the failed entry raised nothing
    EXPECT_EQ(manager.PlaylistIndex(), 1);
}

TEST_F(SoundManagerTest, MusicEndWithoutAPlaylistKeepsThePieceCurrent)
{
    device->finishMusicAtOnce = true;
    ASSERT_TRUE(manager.PlayMusic("HighScore.mp3"));
    WaitUntilPlayed(*device->voices[0]);
    // Without a playlist, handling the end starts nothing and the piece stays current.
    manager.HandleMusicEvents(0);
    EXPECT_TRUE(manager.IsCurrentMusic("HighScore.mp3"));
    EXPECT_EQ(device->voices.size(), 1u);
}
