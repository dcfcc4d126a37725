#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Pointer.h"

namespace BlockPuzzle {

/// A switch that is tapped or dragged. Its knob is on the right for on, as far from the middle as it was authored.
class ToggleButton : public Engine::PointerHandler {
public:
    void Bind(Engine::Fields& fields) override { fields("btnToggleGraphics", btnToggleGraphics); }

private:
    /// The setting that it shows, if there is one.
    virtual std::optional<bool> Status() const { return std::nullopt; }
    virtual void OnToggleStatusChanged(bool /*status*/) {}

    void Activated() final { StartRoutine(ShowStatus()); }
    void Started() final;
    void PointerPressed(Engine::Vec2 position) final;
    void PointerDragged(Engine::Vec2 position) final;
    void PointerReleased(Engine::Vec2 position) final;
    void PointerClicked(Engine::Vec2 position) final;

    Engine::Routine ShowStatus();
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
    std::optional<bool> Status() const override;
    void OnToggleStatusChanged(bool status) override;
};

class MusicButton final : public ToggleButton {
    std::optional<bool> Status() const override;
    void OnToggleStatusChanged(bool status) override;
};

/// On is dark.
class ThemeButton final : public ToggleButton {
    std::optional<bool> Status() const override;
    void OnToggleStatusChanged(bool status) override;
};

} // namespace BlockPuzzle
