#pragma once
// SoundManagerGameSound: GameSound on the sound manager. Effects are played
// head-relative, so a world position is turned into the listener's own frame
// (x to the listener's right, y up, -z ahead) before it is played: a sound
// behind the player is heard behind, one on the left from the left.
#include "game/game_sound.h"

class SoundManager;

class SoundManagerGameSound : public GameSound {
public:
    // manager may be null (no sound): every call then does nothing. Not
    // owning: the manager outlives this object.
    explicit SoundManagerGameSound(SoundManager* manager) : m_pManager(manager) {}

    void PlaySound(const std::string& name) override;
    void PlaySoundAt(const std::string& name, const ns_Geometry::Point3D& position) override;
    void SetListener(const ns_Geometry::Point3D& position, const ns_Geometry::Vector3D& forward,
                     const ns_Geometry::Vector3D& up) override;
    bool IsCurrentMusic(const std::string& name) const override;
    bool LoadAudioFile(const std::string& name) override;

    // position relative to the listener, in the listener's frame (see above).
    ns_Geometry::Vector3D ListenerRelative(const ns_Geometry::Point3D& position) const;

private:
    SoundManager* m_pManager;
    ns_Geometry::Point3D m_ListenerPosition{0, 0, 0};
    ns_Geometry::Vector3D m_Forward{0, 0, 1};
    ns_Geometry::Vector3D m_Up{0, 1, 0};
};
