/*
 * Stands in for sound output and keeps every request for a test to read. PlaySound and PlaySoundAt
 * append to played, marking whether a position came with the sound. SetListener overwrites the
 * listener fields and counts the calls. LoadAudioFile records every name and also adds the .mp3
 * ones to music, whose last entry alone is what IsCurrentMusic checks.
 */
#pragma once
// RecordingGameSound: a GameSound that plays nothing and remembers every
// call, for tests. Music counts as current once LoadAudioFile started it.
#include "game/game_sound.h"

#include <string>
#include <vector>

struct RecordedSound {
    std::string name;
    bool positioned = false;
    ns_Geometry::Point3D position{0, 0, 0};
};

class RecordingGameSound : public GameSound {
public:
    void PlaySound(const std::string& name) override { played.push_back({name, false, {0, 0, 0}}); }
    void PlaySoundAt(const std::string& name, const ns_Geometry::Point3D& position) override
    {
        played.push_back({name, true, position});
    }
    void SetListener(const ns_Geometry::Point3D& position, const ns_Geometry::Vector3D& forward,
                     const ns_Geometry::Vector3D& up) override
    {
        listenerPosition = position;
        listenerForward = forward;
        listenerUp = up;
        ++listenerUpdates;
    }
    // Only the newest piece started counts; with an empty music list no name is current.
    bool IsCurrentMusic(const std::string& name) const override { return !music.empty() && music.back() == name; }
    bool LoadAudioFile(const std::string& name) override
    {
        loadedFiles.push_back(name);
        // The name must be longer than four characters and end in lowercase ".mp3", so "a.mp3" is
        // music but ".mp3" alone and "a.MP3" are not; loading always reports success.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0)
            music.push_back(name);
        return true;
    }

    std::vector<RecordedSound> played;
    std::vector<std::string> loadedFiles;
    std::vector<std::string> music;  // every piece started, oldest first
    ns_Geometry::Point3D listenerPosition{0, 0, 0};
    ns_Geometry::Vector3D listenerForward{0, 0, 1};
    ns_Geometry::Vector3D listenerUp{0, 1, 0};
    int listenerUpdates = 0;
};
