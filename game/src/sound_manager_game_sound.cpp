#include "game/sound_manager_game_sound.h"

#include "sound/sound_manager.h"

using ns_Geometry::Point3D;
using ns_Geometry::Vector3D;

void SoundManagerGameSound::PlaySound(const std::string& name)
{
    if (m_pManager)
        m_pManager->PlaySound(name);
}

void SoundManagerGameSound::PlaySoundAt(const std::string& name, const Point3D& position)
{
    if (!m_pManager)
        return;
    const Vector3D local = ListenerRelative(position);
    m_pManager->PlaySoundAt(name, static_cast<float>(local.x), static_cast<float>(local.y),
                            static_cast<float>(local.z));
}

void SoundManagerGameSound::SetListener(const Point3D& position, const Vector3D& forward, const Vector3D& up)
{
    // A camera's up need not be square to its view: keep forward, and take
    // the up square to it within the plane of the two.
    m_ListenerPosition = position;
    m_Forward = forward.Normalized();
    m_Up = Cross(m_Forward, Cross(up, m_Forward)).Normalized();
    if (m_pManager)
        m_pManager->SetListenerPosition(static_cast<float>(position.x), static_cast<float>(position.y),
                                        static_cast<float>(position.z));
}

Vector3D SoundManagerGameSound::ListenerRelative(const Point3D& position) const
{
    // The game's world is left-handed (y up, z ahead): right = up x forward.
    const Vector3D offset = position - m_ListenerPosition;
    const Vector3D right = Cross(m_Up, m_Forward);
    return {Dot(offset, right), Dot(offset, m_Up), -Dot(offset, m_Forward)};
}

bool SoundManagerGameSound::IsCurrentMusic(const std::string& name) const
{
    return m_pManager && m_pManager->IsCurrentMusic(name);
}

bool SoundManagerGameSound::LoadAudioFile(const std::string& name)
{
    return m_pManager && m_pManager->LoadAudioFile(name);
}
