#pragma once
// The game's sound effects and music. Effects are short files loaded once by
// name from "data\sound\" and played, overlapping, plainly or at a position
// relative to the listener. Music is one file at a time from the same
// folder, streamed while it plays; an extended M3U play list can queue several.
//
// One process-wide instance: Acquire creates it, the last Release deletes it
// (running Shutdown). Everything runs on the game's main thread; music is
// decoded on a worker thread that the manager only polls. Before a
// successful Init, and after Shutdown, every operation does nothing and
// every bool result is false, so a machine without sound runs silently.
#include "sound/audio_device.h"
#include "sound/music_player.h"
#include "sound/playlist.h"

#include <memory>
#include <string>
#include <vector>

// Longest effect or music name the manager keeps.
constexpr int kMaxSoundName = 127;
// Init's status when no sound device could be opened.
constexpr int kSoundInitFailed = -1;

class SoundManager {
public:
    // The single instance, created on the first call; valid until the
    // matching last Release.
    static SoundManager* Acquire();
    // Deletes the instance when every Acquire has been released; a Release
    // without an Acquire does nothing.
    static void Release();

    SoundManager() = default;
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Opens the default sound output. window is the graphics library's
    // window handle, unused here. Returns 0, or kSoundInitFailed when there
    // is no sound device (the manager then stays silent).
    int Init(void* window);
    // The same on a device of the caller's choosing (null fails); the
    // manager owns it from here on. Used by tests and other back ends.
    int InitWithDevice(std::unique_ptr<AudioDevice> device);
    // Stops the music, forgets effects and play list, closes the device.
    void Shutdown();
    bool IsInitialised() const { return m_pDevice != nullptr; }

    // Loads "data\sound\" + name as an effect under name. False (and a
    // stderr line) when the file is missing or not audio.
    bool LoadSound(const std::string& name);
    // Plays the effect once, centred on the listener. False when it was
    // never loaded or every voice is busy.
    bool PlaySound(const std::string& name);
    // Plays the effect once at (x, y, z) relative to the listener, fading
    // with distance (roll-off 0.05). True whenever the effect is loaded.
    bool PlaySoundAt(const std::string& name, float x, float y, float z);
    void SetListenerPosition(float x, float y, float z);
    // Volumes 0-100 (see volume_curve.h). The effect volume applies to every
    // effect played from now on, whenever it was loaded; the music volume
    // applies at once and to music started later.
    void SetSoundVolume(int volume);
    void SetMusicVolume(int volume);

    // Starts "data\sound\" + name as the music, replacing any other. False
    // (and the music counts as not playing) when it cannot be played.
    bool PlayMusic(const std::string& name);
    void StopMusic();
    // True when name was the last music started and it has not been
    // stopped; a piece that played to its end stays current.
    bool IsCurrentMusic(const std::string& name) const;

    // Appends the entries of the play list file (a path as given, not under
    // the sound folder) to the list held and starts the list's first entry.
    // False when the file cannot be opened or the list is still empty.
    bool LoadPlaylist(const std::string& file);
    // By the extension after the last dot, in any case: ".m3u" LoadPlaylist,
    // ".wav" LoadSound, ".mp3" PlayMusic; anything else false.
    bool LoadAudioFile(const std::string& name);
    // Handles the events the music has raised since the last call: when a
    // piece has ended (or skip is 1) the next play-list entry starts, after
    // the last the first; skip 2 stops the music. skip != 0 makes every
    // pending event count as that code. Cheap enough to call every frame.
    void HandleMusicEvents(int skip);

    // What the manager holds, for the game's screens and for tests.
    int EffectAttenuation() const { return m_EffectAttenuation; }
    int MusicAttenuation() const { return m_MusicAttenuation; }
    int EffectCount() const { return static_cast<int>(m_Effects.size()); }
    const std::vector<PlaylistEntry>& Playlist() const { return m_Playlist; }
    int PlaylistIndex() const { return m_PlaylistIndex; }

private:
    struct SoundEntry {
        std::string name;
        int clip = -1;
    };

    const SoundEntry* FindEffect(const std::string& name) const;
    // Drops the current music player (stopping it); its pending events go with it.
    void RecreateMusicPlayer();

    std::unique_ptr<AudioDevice> m_pDevice;  // null while not initialised
    std::vector<SoundEntry> m_Effects;       // in loading order; the newest wins a lookup
    int m_EffectAttenuation = 0;             // hundredths of a dB
    int m_MusicAttenuation = 0;              // hundredths of a dB
    std::unique_ptr<MusicPlayer> m_pMusic;
    int m_MusicGeneration = 0;               // counts music players made, so event handling sees a replacement
    std::string m_strCurrentMusic;
    bool m_MusicPlaying = false;
    std::vector<PlaylistEntry> m_Playlist;
    int m_PlaylistIndex = 0;
};
