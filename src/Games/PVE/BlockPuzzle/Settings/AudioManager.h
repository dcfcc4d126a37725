#pragma once

#include "Engine/Audio/AudioSource.h"

namespace BlockPuzzle {

/// Owns the sound and music switches, and plays the one-shot clips.
class AudioManager final : public Engine::Component {
public:
    static inline Engine::Signal<bool> OnSoundStatusChangedEvent, OnMusicStatusChangedEvent;

    /// Missing if the scene has none.
    static Engine::Ref<AudioManager> instance();

    void Bind(Engine::Fields& fields) override;

    void ToggleSoundStatus(bool state);
    void ToggleMusicStatus(bool state);
    void PlayButtonClickSound() { PlayOneShotClip(SFX_ButtonClick); }
    void PlayOneShotClip(const Engine::AudioClipPtr& clip);

    bool isSoundEnabled = true, isMusicEnabled = true;

private:
    void Created() override;
    void Activated() override;

    static inline Engine::Ref<AudioManager> _instance;

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::AudioClipPtr SFX_ButtonClick;
};

/// Plays the source on its object while the music switch is on.
class BackgroundMusic final : public Engine::Component {
    void Created() override;
    void Activated() override;
    void Deactivated() override { m_Subscription.reset(); }
    void SetPlaying(bool playing);

    Engine::Subscription m_Subscription;
};

} // namespace BlockPuzzle
