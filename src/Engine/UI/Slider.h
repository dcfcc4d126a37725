#pragma once

#include "Engine/Content/Event.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Pointer.h"

namespace Engine {

/// A value from 0 to 1, shown from left to right by the fill of an image and the place of a handle, if it has them.
class Slider final : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    float Value() const { return m_Value; }
    /// Clamps it, and raises `onValueChanged` if it differs.
    void SetValue(float value);

    Event onValueChanged;
    /// Whether the player can drag it; otherwise it is a progress bar.
    bool interactable = false;

private:
    void Activated() override { Show(); }
    void PointerPressed(Vec2 position) override { PointerDragged(position); }
    void PointerDragged(Vec2 position) override;
    void Show();

    float m_Value = 0;
    Ref<Image> m_Fill;
    Ref<SceneObject> m_Handle;
};

} // namespace Engine
