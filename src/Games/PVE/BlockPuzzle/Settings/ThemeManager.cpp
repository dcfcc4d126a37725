/*
 * Loads, saves and announces the theme. A toggle sets the flag and the stored value before it
 * signals, so a listener that asks the manager gets the new theme. Themed components connect to
 * that signal when they become active.
 */
#include "Games/PVE/BlockPuzzle/Settings/ThemeManager.h"

#include "Games/PVE/BlockPuzzle/Settings/StoredSwitch.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

Ref<ThemeManager> ThemeManager::instance()
{
    return Sought(_instance);
}

void ThemeManager::Created()
{
    ClaimOrLeave(_instance, *this);
}

void ThemeManager::Activated()
{
    isDarkTheme = IsStoredThemeDark();
    if (!isDarkTheme)
        OnThemeChangedEvent(false);
}

bool ThemeManager::IsStoredThemeDark() const
{
    // The flag is the fallback for a key that was never stored; it starts as true, so the first
    // run is dark.
    return kDarkThemeSwitch.Read(isDarkTheme);
}

void ThemeManager::ToggleThemeStatus(bool state)
{
    isDarkTheme = state;
    kDarkThemeSwitch.Write(state);
    OnThemeChangedEvent(state);
}

void Themed::Activated()
{
    m_Subscription = ThemeManager::OnThemeChangedEvent.Connect([this](bool dark) { OnThemeChangedEvent(dark); });
}

} // namespace BlockPuzzle
