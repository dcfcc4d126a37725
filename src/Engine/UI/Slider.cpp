/*
 * Turns pointer positions into a value from 0 to 1, and shows it by fill and handle.
 */
#include "Engine/UI/Slider.h"

#include "Engine/UI/Canvas.h"

namespace Engine {

void Slider::Bind(Fields& fields)
{
    fields("value", m_Value);
    fields("fill", m_Fill);
    fields("handle", m_Handle);
    fields("interactable", interactable);
    fields("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value)
{
    // NaN fails the comparison and becomes 0, as when a rectangle without width gives 0 / 0.
    value = value > 0 ? glm::min(value, 1.0f) : 0;
    if (std::exchange(m_Value, value) == value)
        return;
    // Shown before the event, so listeners find the value and the picture in step.
    Show();
    onValueChanged();
}

void Slider::PointerDragged(Vec2 position)
{
    const Box bounds = Object().Rect().Bounds();
    if (interactable)
        SetValue((ScreenToLocal(Object(), position).x - bounds.min.x) / bounds.Size().x);
}

void Slider::Show()
{
    if (m_Fill)
        m_Fill->fill = m_Value;
    if (m_Handle)
        m_Handle->Rect().SetAnchors({m_Value, 0.5f}, {m_Value, 0.5f});
}

} // namespace Engine
