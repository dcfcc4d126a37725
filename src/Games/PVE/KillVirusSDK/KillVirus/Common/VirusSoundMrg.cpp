/*
 * Loads a clip for each named sound type at creation, plays them as one-shots, and runs the music
 * on a single audio source. A change of track is a tween held in m_TrackChange, so that a later
 * change or a stop can call it off.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"

#include "Engine/Content/Resources.h"

namespace KillVirus {

using namespace Engine;

void VirusSoundMrg::Bind(Fields& fields)
{
    fields("_bgClips", _bgClips);
    fields("_bgClipIndex", _bgClipIndex);
}

void VirusSoundMrg::Created()
{
    _audioSource = Object().GetOrAdd<AudioSource>();
    for (const std::string_view name : kEnumNames<VirusSoundType>) {
        if (const auto type = EnumNamed<VirusSoundType>(name))
            _cacheClips[*type] = Resources::LoadClip("Sounds/" + std::string(name));
    }
}

void VirusSoundMrg::Started()
{
    // An index outside a non-empty list makes at() throw.
    if (!_bgClips.empty())
        _audioSource->clip = _bgClips.at(_bgClipIndex);
}

void VirusSoundMrg::PlaySound(VirusSoundType soundType, float vloum)
{
    Audio::PlayOneShot(_cacheClips[soundType], vloum);
}

void VirusSoundMrg::PlayBgSound(int index)
{
    constexpr float kFadeSeconds = 0.5f;
    const auto setVolume = [this](float volume) { _audioSource->volume = volume; };
    // Without this, an earlier sequence would go on setting the volume and start its own track as
    // well.
    m_TrackChange.Kill();
    m_TrackChange = Sequence(*this)
                        .Append(Animate(*this, 1.0f, 0.0f, kFadeSeconds, setVolume))
                        .Append(Animate(*this, 0.0f, 1.0f, kFadeSeconds, setVolume))
                        .OnComplete([this, index] {
                            _audioSource->Stop();
                            _audioSource->clip = _bgClips.at(index);
                            _audioSource->Play();
                        });
}

void VirusSoundMrg::StopBg()
{
    // Killed before the stop, or a pending change would start the music again afterwards.
    m_TrackChange.Kill();
    _audioSource->Stop();
}

} // namespace KillVirus
