#pragma once

#include "Engine/Content/Event.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// While it is held, it and all below it are drawn smaller and darker. Its object's own scale is left to others.
class Button final : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    Event onClick;
    /// If false it is drawn in `disabledColor`, and takes presses without answering them.
    bool interactable = true;
    float pressedScale = 0.93f;
    Color pressedColor = Color::Hex(0xe2e0ee);
    Color disabledColor = Color::Hex(0x9a98ae);

private:
    void PointerPressed(Vec2) override;
    void PointerClicked(Vec2) override;
    void LateTick() override;
    void Deactivated() override { m_Depth = 0; }
    void Enlist(DrawList& list) override;

    float m_Depth = 0; // 1 while held, easing back to 0
};

} // namespace Engine
