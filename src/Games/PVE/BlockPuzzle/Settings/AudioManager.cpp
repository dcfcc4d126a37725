/*
 * Loads, saves and announces the sound and music switches, and gates the one-shot clips by the
 * sound switch. A toggle updates the flag, then the stored value, then signals, so listeners find
 * both already changed. BackgroundMusic reads the stored switch when created and afterwards
 * follows the signal while it is active.
 */
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"

#include "Games/PVE/BlockPuzzle/Settings/StoredSwitch.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

Ref<AudioManager> AudioManager::instance()
{
    return Sought(_instance);
}

void AudioManager::Bind(Fields& fields)
{
    fields("audioSource", audioSource);
    fields("SFX_ButtonClick", SFX_ButtonClick);
}

void AudioManager::Created()
{
    ClaimOrLeave(_instance, *this);
}

void AudioManager::Activated()
{
    isSoundEnabled = kSoundSwitch.Read();
    isMusicEnabled = kMusicSwitch.Read();
    // Only a switch that is off is announced; both flags start as on.
    if (!isSoundEnabled)
        OnSoundStatusChangedEvent(false);
    if (!isMusicEnabled)
        OnMusicStatusChangedEvent(false);
}

void AudioManager::ToggleSoundStatus(bool state)
{
    isSoundEnabled = state;
    kSoundSwitch.Write(state);
    OnSoundStatusChangedEvent(state);
}

void AudioManager::ToggleMusicStatus(bool state)
{
    isMusicEnabled = state;
    kMusicSwitch.Write(state);
    OnMusicStatusChangedEvent(state);
}

void AudioManager::PlayOneShotClip(const AudioClipPtr& clip)
{
    if (isSoundEnabled)
        audioSource->PlayOneShot(clip);
}

void BackgroundMusic::Created()
{
    // Asks the stored switch, not AudioManager, whose flag is still at its default until that
    // component becomes active.
    SetPlaying(kMusicSwitch.Read());
}

void BackgroundMusic::Activated()
{
    m_Subscription = AudioManager::OnMusicStatusChangedEvent.Connect([this](bool on) { SetPlaying(on); });
}

void BackgroundMusic::SetPlaying(bool playing)
{
    AudioSource& source = Object().Get<AudioSource>();
    playing ? source.Play() : source.Stop();
}

} // namespace BlockPuzzle
