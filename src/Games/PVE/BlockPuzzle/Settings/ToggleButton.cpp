/*
 * Turns presses on a switch into a knob position and a status. A press that moves far enough
 * becomes a drag and is settled on release; otherwise the click flips the switch. Both end in
 * Switch, which slides the knob and tells the subclass, and the subclass passes the status to its
 * manager.
 */
#include "Games/PVE/BlockPuzzle/Settings/ToggleButton.h"

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Settings/ThemeManager.h"

namespace BlockPuzzle {

using namespace Engine;

void ToggleButton::Started()
{
    // The authored x sets the reach, so it is taken before anything moves the knob: an x of -40 or
    // 40 gives a reach of 40.
    btnToggleGraphicsPosition = btnToggleGraphics->Object().Rect().AnchoredPosition();
}

Routine ToggleButton::ShowStatus(bool (*status)())
{
    // Before Started has run the reach is 0, and the knob would be put in the middle. The status
    // is also read after the wait, not before.
    co_await Seconds(0.1);
    PutKnobAt(status() ? Reach() : -Reach());
}

void ToggleButton::PointerPressed(Vec2 position)
{
    m_PressX = ScreenToLocal(Object(), position).x;
    m_Dragging = false;
}

void ToggleButton::PointerDragged(Vec2 position)
{
    constexpr float kWobbleOfATap = 16;
    const float x = ScreenToLocal(Object(), position).x;
    // Once set, the flag holds until the next press, so a finger that returns to its starting
    // point is still dragging.
    m_Dragging |= std::abs(x - m_PressX) > kWobbleOfATap;
    if (m_Dragging)
        PutKnobAt(x);
}

void ToggleButton::PointerReleased(Vec2)
{
    if (m_Dragging)
        Switch(KnobX() >= 0);
}

void ToggleButton::PointerClicked(Vec2)
{
    // A tap goes to the side opposite the knob. A drag was already settled on release, and the
    // flag keeps it from switching again here.
    if (!m_Dragging)
        Switch(KnobX() < 0);
}

float ToggleButton::KnobX() const
{
    return btnToggleGraphics->Object().Rect().AnchoredPosition().x;
}

void ToggleButton::PutKnobAt(float x)
{
    // A slide still running would go on moving the knob away from x.
    KillTweens(btnToggleGraphics);
    RectTransform& knob = btnToggleGraphics->Object().Rect();
    knob.SetAnchoredPosition({std::clamp(x, -Reach(), Reach()), knob.AnchoredPosition().y});
}

void ToggleButton::Switch(bool status)
{
    constexpr float kSlideSeconds = 0.5f;
    // Stops a running slide where it is, so the new one starts from there.
    PutKnobAt(KnobX());
    MoveLocalX(btnToggleGraphics, status ? Reach() : -Reach(), kSlideSeconds).Ease(Ease::OutExpo);
    OnToggleStatusChanged(status);
}

Routine SoundButton::initSoundStatus()
{
    return ShowStatus([] { return AudioManager::instance()->isSoundEnabled; });
}

void SoundButton::OnToggleStatusChanged(bool status)
{
    // The click comes before the toggle, so it is still heard when the sound is being turned off,
    // but not when it is being turned on.
    AudioManager::instance()->PlayButtonClickSound();
    AudioManager::instance()->ToggleSoundStatus(status);
}

Routine MusicButton::initMusicStatus()
{
    return ShowStatus([] { return AudioManager::instance()->isMusicEnabled; });
}

void MusicButton::OnToggleStatusChanged(bool status)
{
    AudioManager::instance()->PlayButtonClickSound();
    AudioManager::instance()->ToggleMusicStatus(status);
}

Routine ThemeButton::initThemeStatus()
{
    return ShowStatus([] { return ThemeManager::instance()->isDarkTheme; });
}

void ThemeButton::OnToggleStatusChanged(bool status)
{
    AudioManager::instance()->PlayButtonClickSound();
    ThemeManager::instance()->ToggleThemeStatus(status);
}

} // namespace BlockPuzzle
