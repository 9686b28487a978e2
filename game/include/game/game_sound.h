#pragma once
// GameSound: the sound calls the game's logic makes. The program forwards
// them to the sound manager (SoundManagerGameSound); tests record them.
// Names are files under "data\sound\".
#include "geometry/geometry.h"

#include <string>

class GameSound {
public:
    virtual ~GameSound() = default;
    // An effect once, centred on the listener.
    virtual void PlaySound(const std::string& name) = 0;
    // An effect once, heard from a world position.
    virtual void PlaySoundAt(const std::string& name, const ns_Geometry::Point3D& position) = 0;
    // The listener's world position and view: forward and up need be neither
    // unit length nor square to each other (up is squared to forward).
    virtual void SetListener(const ns_Geometry::Point3D& position, const ns_Geometry::Vector3D& forward,
                             const ns_Geometry::Vector3D& up) = 0;
    virtual bool IsCurrentMusic(const std::string& name) const = 0;
    // ".wav" loads an effect, ".mp3" starts music, ".m3u" a play list.
    virtual bool LoadAudioFile(const std::string& name) = 0;
};
