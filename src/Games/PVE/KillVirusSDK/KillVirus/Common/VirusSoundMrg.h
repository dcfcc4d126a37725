#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tween.h"
#include "Tool/Singleton.h"

#include <map>

namespace KillVirus {

/// A member's text is the name of its clip under "Sounds/".
enum class VirusSoundType {
    Clear,
    LevelCoin,
    PlayerDeath,
    Prop,
    TotalCoin,
    ViceBullet1Explosion,
    ViceBullet2Explosion,
    ViceBullet3,
    ViceBullet4Explosion,
    ViceBullet6,
    ViceBullet7Explosion,
    ViceBullet8,
    VirusDeath,
    Waring,
    UpgradeGun,
    Unlock,
};

/// The music, on its object's audio source, and all one-shot sounds.
class VirusSoundMrg final : public Tool::Singleton<VirusSoundMrg> {
public:
    void Bind(Engine::Fields& fields) override;

    void PlaySound(VirusSoundType soundType, float vloum = 1);
    /// Dips the volume for a second, and then starts that track.
    void PlayBgSound(int index);
    /// Also calls off a track that has yet to start.
    void StopBg();

private:
    void Created() override;
    void Started() override;

    std::vector<Engine::AudioClipPtr> _bgClips;
    int _bgClipIndex = 0;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::map<VirusSoundType, Engine::AudioClipPtr> _cacheClips; // null for one that is missing
    Engine::Tween m_TrackChange;
};

} // namespace KillVirus
