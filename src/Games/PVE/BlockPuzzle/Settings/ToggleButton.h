#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Pointer.h"

namespace BlockPuzzle {

/// A switch that is tapped or dragged. Its knob is on the right for on, as far from the middle as it was authored.
class ToggleButton : public Engine::PointerHandler {
public:
    void Bind(Engine::Fields& fields) override { fields("btnToggleGraphics", btnToggleGraphics); }

protected:
    /// Puts the knob on the side of the setting, once the button has started and knows its reach.
    Engine::Routine ShowStatus(bool (*status)());

private:
    virtual void OnToggleStatusChanged(bool /*status*/) {}

    void Started() final;
    void PointerPressed(Engine::Vec2 position) final;
    void PointerDragged(Engine::Vec2 position) final;
    void PointerReleased(Engine::Vec2 position) final;
    void PointerClicked(Engine::Vec2 position) final;

    float Reach() const { return std::abs(btnToggleGraphicsPosition.x); }
    float KnobX() const;
    void PutKnobAt(float x);
    void Switch(bool status);

    Engine::Ref<Engine::Image> btnToggleGraphics;
    Engine::Vec2 btnToggleGraphicsPosition{0};
    float m_PressX = 0;
    bool m_Dragging = false;
};

class SoundButton final : public ToggleButton {
    void Activated() override { StartRoutine(initSoundStatus()); }
    Engine::Routine initSoundStatus();
    void OnToggleStatusChanged(bool status) override;
};

class MusicButton final : public ToggleButton {
    void Activated() override { StartRoutine(initMusicStatus()); }
    Engine::Routine initMusicStatus();
    void OnToggleStatusChanged(bool status) override;
};

/// On is dark.
class ThemeButton final : public ToggleButton {
    void Activated() override { StartRoutine(initThemeStatus()); }
    Engine::Routine initThemeStatus();
    void OnToggleStatusChanged(bool status) override;
};

} // namespace BlockPuzzle
