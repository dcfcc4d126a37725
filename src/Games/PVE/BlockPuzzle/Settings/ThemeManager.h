#pragma once

#include "Engine/Content/Fields.h"
#include "Engine/Core/Signal.h"

namespace BlockPuzzle {

/// Owns the switch between the dark and the light theme.
class ThemeManager final : public Engine::Component {
public:
    /// True for dark.
    static inline Engine::Signal<bool> OnThemeChangedEvent;

    /// Missing if the scene has none.
    static Engine::Ref<ThemeManager> instance();

    void ToggleThemeStatus(bool state);
    /// Right even before this manager has become active.
    bool IsStoredThemeDark() const;

    bool isDarkTheme = true;

private:
    void Created() override;
    void Activated() override;

    static inline Engine::Ref<ThemeManager> _instance;
};

/// A component that hears of each change of theme while it is active.
class Themed : public Engine::Component {
protected:
    void Activated() override;

private:
    virtual void OnThemeChangedEvent(bool isDarkTheme) = 0;
    void Deactivated() final { m_Subscription.reset(); }

    Engine::Subscription m_Subscription;
};

/// The dark theme's colour, then the light one's.
using ThemeColorPair = std::array<Engine::Color, 2>;

inline Engine::Color ColorFor(bool isDarkTheme, const ThemeColorPair& colors)
{
    return colors[isDarkTheme ? 0 : 1];
}

} // namespace BlockPuzzle
