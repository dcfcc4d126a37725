/*
 * Paints a camera background, an image or a text in the colour of the theme. On activation a
 * handler subscribes through Themed and applies the stored theme at once; after that it repaints
 * on each signal. The subclasses only say, through Target, which colour to write.
 */
#pragma once

#include "Engine/Drawing/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/BlockPuzzle/Settings/ThemeManager.h"

namespace BlockPuzzle {

/// Keeps a colour on its object at that of the theme. It does nothing without its target or its colours.
class ThemeHandler : public Themed {
public:
    void Bind(Engine::Fields& fields) override { fields("ThemeColors", ThemeColors); }

protected:
    // Base is deduced apart from T because a pointer to an inherited field has the type of the
    // class that declares it.
    template <class T, class Base>
    Engine::Color* ColorOf(Engine::Color Base::*field) const
    {
        T* component = Object().Find<T>();
        return component ? &(component->*field) : nullptr;
    }

private:
    virtual Engine::Color* Target() const = 0;

    void Activated() final
    {
        Themed::Activated();
        // The signal tells only of changes, so the present theme is applied here. The stored value
        // is asked for because the manager's own flag may not be loaded yet.
        OnThemeChangedEvent(ThemeManager::instance()->IsStoredThemeDark());
    }

    void OnThemeChangedEvent(bool isDarkTheme) final
    {
        if (Engine::Color* color = Target(); color && ThemeColors)
            *color = ColorFor(isDarkTheme, *ThemeColors);
    }

    std::optional<ThemeColorPair> ThemeColors;
};

class ThemeCameraHandler final : public ThemeHandler {
    Engine::Color* Target() const override { return ColorOf<Engine::Camera>(&Engine::Camera::background); }
};

class ThemeSpriteHandler final : public ThemeHandler {
    Engine::Color* Target() const override { return ColorOf<Engine::Image>(&Engine::Image::color); }
};

class ThemeTextHandler final : public ThemeHandler {
    Engine::Color* Target() const override { return ColorOf<Engine::Text>(&Engine::Text::color); }
};

} // namespace BlockPuzzle
