/*
 * Runs the lock that buttons ask before they act. A caller that finds it open closes it, and a
 * routine opens it again after the delay; each new closing replaces the routine that was waiting.
 */
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

void InputManager::Bind(Fields& fields)
{
    fields("ClickSound", ClickSound);
    fields.Operation("DisableTouchForDelay", [this] { DisableTouchForDelay(); });
    fields.Operation("AddButtonTouchEffect", [this] { AddButtonTouchEffect(); });
}

void InputManager::Created()
{
    ClaimOrLeave(instance, *this);
}

void InputManager::Deactivated()
{
    Time::SetScale(1);
}

bool InputManager::canInput(float delay, bool disableOnAvailable)
{
    // Taken first, because closing the lock clears the flag. With disableOnAvailable false this
    // only looks.
    const bool wasOpen = isTouchAvailable;
    if (wasOpen && disableOnAvailable)
        DisableTouchForDelay(delay);
    return wasOpen;
}

void InputManager::DisableTouchForDelay(float delay)
{
    isTouchAvailable = false;
    // An older wait would open the lock too early. Closed at 0 and again at 0.3 for 0.5 seconds,
    // it opens at 0.8 and not at 0.5.
    m_Reopening.Stop();
    m_Reopening = StartRoutine(EnbaleTouchAfterDelay(delay));
}

Routine InputManager::EnbaleTouchAfterDelay(float delay)
{
    co_await Seconds(delay);
    EnableTouch();
}

void InputManager::AddButtonTouchEffect()
{
    // The clip plays on this object's own source, past the check in PlayOneShotClip, so the switch
    // is tested here.
    if (AudioManager::instance()->isSoundEnabled)
        Object().Get<AudioSource>().PlayOneShot(ClickSound);
}

} // namespace BlockPuzzle
