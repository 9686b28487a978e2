/*
 * Implements the manager on an AudioDevice: effects are decoded whole to mono and handed to the
 * device as clips, found by name newest first, while music is a SoundFile streamed through a
 * device voice by a MusicPlayer whose worker the main thread polls through HandleMusicEvents. Each
 * call that would reach the device or the music first checks IsInitialised. Volumes are kept as
 * attenuations and turned into gains when an effect plays or the music starts or changes volume.
 * m_MusicGeneration rises with each player dropped, so HandleMusicEvents can tell when its own
 * call replaced the music.
 */
#include "sound/sound_manager.h"

#include "core/file_path.h"
#include "core/shared_instance.h"
#include "sound/openal_device.h"
#include "sound/volume_curve.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace {

constexpr const char* kSoundFolder = "data\\sound\\";
// Roll-off of effects placed with PlaySoundAt: a twentieth of the real
// world's, so racers far down the tube are still heard.
constexpr float kRolloffFactor = 0.05f;

// Effect and music names come from play lists as well as from the game; they
// must name a file inside the sound folder and fit the name field.
bool IsAcceptableName(const std::string& name, const char* operation)
{
    // Names over kMaxSoundName are refused; the message shows only their first 40 characters.
    if (name.size() > static_cast<size_t>(kMaxSoundName)) {
        std::fprintf(stderr, "FAILED: %s: name longer than %d characters: \"%.40s...\"\n", operation, kMaxSoundName,
                     name.c_str());
        return false;
    }
    size_t start = 0;
    // Splits on both slash kinds and refuses any segment that is exactly "..": "a/../b" fails
    // while "..x" and "a..b" pass. The <= bound also visits the empty segment after a trailing
    // separator; an empty name passes.
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("\\/", start), name.size());
        if (name.compare(start, end - start, "..") == 0) {
            std::fprintf(stderr, "FAILED: %s: \"%s\" leaves the sound folder\n", operation, name.c_str());
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string SoundFolderPath(const std::string& name)
{
    // Effects and music always resolve under kSoundFolder; play list files do not.
    return NativePath(kSoundFolder + name);
}

std::string LowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

SoundManager* SoundManager::Acquire() { return SharedInstance<SoundManager>::Acquire(); }

void SoundManager::Release() { SharedInstance<SoundManager>::Release(); }

SoundManager::~SoundManager()
{
    Shutdown();
}

int SoundManager::Init(void* /*window*/)
{
    // A failed open gives null, which InitWithDevice turns into kSoundInitFailed.
    return InitWithDevice(OpenOpenALDevice());
}

int SoundManager::InitWithDevice(std::unique_ptr<AudioDevice> device)
{
    // Shutdown comes first, so a second Init drops the earlier device, effects and play list; with
    // a null device the manager is then left silent rather than keeping the old one.
    Shutdown();
    if (!device)
        return kSoundInitFailed;
    m_pDevice = std::move(device);
    // Set once per device; the OpenAL device passes it on to each effect voice it makes.
    m_pDevice->SetRolloffFactor(kRolloffFactor);
    // Shutdown leaves this name in place, so it is cleared here.
    m_strCurrentMusic.clear();
    m_MusicPlaying = false;
    return 0;
}

void SoundManager::Shutdown()
{
    if (!IsInitialised())
        return;
    // Resetting the player joins its worker thread, so no Pump can run against a closed device.
    m_pMusic.reset();  // the music voice goes before the device
    m_MusicPlaying = false;
    m_Effects.clear();
    m_Playlist.clear();
    m_PlaylistIndex = 0;
    // Volumes and m_MusicGeneration survive, so a later Init keeps the same volumes.
    m_pDevice.reset();
}

bool SoundManager::LoadSound(const std::string& name)
{
    if (!IsInitialised() || !IsAcceptableName(name, "LoadSound"))
        return false;
    std::unique_ptr<SoundFile> file = SoundFile::Open(SoundFolderPath(name));
    if (!file)
        return false;
    // Mono, so the sample count is the frame count; an empty file gives 0 frames and CreateClip
    // refuses it.
    const std::vector<int16_t> samples = file->ReadAllAsMono();
    const int clip = m_pDevice->CreateClip(samples.data(), static_cast<int>(samples.size()), file->SampleRate());
    if (clip < 0) {
        std::fprintf(stderr, "FAILED: LoadSound: \"%s\" holds no playable samples\n", file->Path().c_str());
        return false;
    }
    // A name loaded twice gets a second entry and clip; the older clip stays in the device but
    // FindEffect returns the newer.
    m_Effects.push_back({name, clip});
    return true;
}

const SoundManager::SoundEntry* SoundManager::FindEffect(const std::string& name) const
{
    const auto found = std::find_if(m_Effects.rbegin(), m_Effects.rend(),
                                    [&name](const SoundEntry& entry) { return entry.name == name; });
    return found == m_Effects.rend() ? nullptr : &*found;
}

bool SoundManager::PlaySound(const std::string& name)
{
    if (!IsInitialised())
        return false;
    const SoundEntry* entry = FindEffect(name);
    // The gain is worked out at play time from the current attenuation, which is why a volume
    // change reaches effects loaded earlier: volume 50 gives -692, a gain of about 0.45.
    return entry && m_pDevice->PlayClip(entry->clip, SoundPosition{}, AttenuationToGain(m_EffectAttenuation));
}

bool SoundManager::PlaySoundAt(const std::string& name, float x, float y, float z)
{
    if (!IsInitialised())
        return false;
    const SoundEntry* entry = FindEffect(name);
    if (!entry)
        return false;
    // A busy mixer drops the sound, but the effect exists: still true.
    m_pDevice->PlayClip(entry->clip, SoundPosition{x, y, z}, AttenuationToGain(m_EffectAttenuation));
    return true;
}

void SoundManager::SetListenerPosition(float x, float y, float z)
{
    if (IsInitialised())
        m_pDevice->SetListenerPosition(SoundPosition{x, y, z});
}

void SoundManager::SetSoundVolume(int volume)
{
    // Only the stored attenuation changes; effects already sounding keep their gain.
    if (IsInitialised())
        m_EffectAttenuation = VolumeToAttenuation(volume, kSilentEffectAttenuation);
}

void SoundManager::SetMusicVolume(int volume)
{
    if (!IsInitialised())
        return;
    m_MusicAttenuation = VolumeToAttenuation(volume, kSilentMusicAttenuation);
    if (m_pMusic)
        m_pMusic->SetGain(AttenuationToGain(m_MusicAttenuation));
}

void SoundManager::RecreateMusicPlayer()
{
    // Destroying the player stops it and joins its worker; raising the generation tells a running
    // HandleMusicEvents loop that the player it was draining is gone.
    m_pMusic.reset();
    ++m_MusicGeneration;
}

bool SoundManager::PlayMusic(const std::string& name)
{
    if (!IsInitialised())
        return false;
    // The old music stops before the name is checked, so even a failed call leaves no music
    // playing.
    RecreateMusicPlayer();
    m_MusicPlaying = false;
    if (!IsAcceptableName(name, "PlayMusic"))
        return false;
    std::unique_ptr<SoundFile> file = SoundFile::Open(SoundFolderPath(name));
    if (!file)
        return false;
    std::unique_ptr<AudioStreamVoice> voice =
        m_pDevice->CreateStreamVoice(file->Channels(), file->SampleRate(), kMusicBuffersAhead);
    if (!voice) {
        std::fprintf(stderr, "FAILED: PlayMusic: cannot play \"%s\" (%d channels at %d Hz)\n", file->Path().c_str(),
                     file->Channels(), file->SampleRate());
        return false;
    }
    // The gain is set before the MusicPlayer exists because its constructor starts the worker,
    // which may queue and start the voice at once.
    voice->SetGain(AttenuationToGain(m_MusicAttenuation));
    m_pMusic = std::make_unique<MusicPlayer>(std::make_unique<MusicStream>(std::move(file), std::move(voice)));
    // Changes only on success; after a failure IsCurrentMusic is already false through
    // m_MusicPlaying.
    m_strCurrentMusic = name;
    m_MusicPlaying = true;
    return true;
}

void SoundManager::StopMusic()
{
    if (!IsInitialised())
        return;
    // The stopped player is kept, so its name stays in m_strCurrentMusic while IsCurrentMusic
    // reports false; a second StopMusic only stops the voice again.
    if (m_pMusic)
        m_pMusic->Stop();
    m_MusicPlaying = false;
}

bool SoundManager::IsCurrentMusic(const std::string& name) const
{
    return IsInitialised() && m_MusicPlaying && name == m_strCurrentMusic;
}

bool SoundManager::LoadPlaylist(const std::string& file)
{
    if (!IsInitialised())
        return false;
    // The file is taken as given, not under kSoundFolder.
    const std::string path = NativePath(file);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "FAILED: LoadPlaylist: cannot open \"%s\"\n", path.c_str());
        return false;
    }
    // Entries are appended, so a second list extends the first; the index restarts at 0 even when
    // entry 0 came from an earlier list.
    AppendPlaylist(in, m_Playlist);
    if (m_Playlist.empty()) {
        std::fprintf(stderr, "FAILED: LoadPlaylist: \"%s\" holds no entries\n", path.c_str());
        return false;
    }
    m_PlaylistIndex = 0;
    // The result is not used: true means the list holds entries, not that its first one plays.
    PlayMusic(m_Playlist[0].file);
    return true;
}

bool SoundManager::LoadAudioFile(const std::string& name)
{
    // The last dot anywhere in name counts, so "dir.v2/track" yields ".v2/track" and is refused.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Lower-casing lets ".WAV" or ".Mp3" match; the full name, extension included, is passed on.
    const std::string extension = LowerCase(name.substr(dot));
    if (extension == ".m3u")
        return LoadPlaylist(name);
    if (extension == ".wav")
        return LoadSound(name);
    if (extension == ".mp3")
        return PlayMusic(name);
    return false;
}

void SoundManager::HandleMusicEvents(int skip)
{
    // Only the events of the music playing on entry: a piece started here
    // raises its own later, so a list of unplayable files cannot spin here.
    const int generation = m_MusicGeneration;
    int code = 0;
    // PlayMusic raises m_MusicGeneration, so one call starts at most one new piece, and the loop
    // ends once the player it drained is replaced or has no more events.
    while (IsInitialised() && m_pMusic && generation == m_MusicGeneration && m_pMusic->TakeEvent(&code)) {
        if (skip != 0)
            code = skip;
        // With no play list a finished piece starts nothing and m_MusicPlaying stays true.
        if (code == kMusicEventComplete && !m_Playlist.empty()) {
            // Wraps to the start: with 3 entries at index 2 the next is (2 + 1) % 3 = 0.
            m_PlaylistIndex = (m_PlaylistIndex + 1) % static_cast<int>(m_Playlist.size());
            PlayMusic(m_Playlist[m_PlaylistIndex].file);
        }
        if (code == kMusicEventUserAbort)
            StopMusic();
    }
}
