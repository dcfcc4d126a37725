/*
 * Keeps how far the button is pressed in m_Depth and draws it to match. A press sets it to 1,
 * LateTick eases it to 0 once the pointer is no longer held here, and Enlist turns it into tint
 * and zoom.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

void Button::Bind(Fields& fields)
{
    fields("onClick", onClick);
    fields("interactable", interactable);
    fields("pressedScale", pressedScale);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
}

void Button::PointerPressed(Vec2)
{
    m_Depth = interactable ? 1 : 0;
}

void Button::PointerClicked(Vec2)
{
    if (interactable)
        onClick();
}

void Button::LateTick()
{
    constexpr float kRiseSeconds = 0.12f;
    if (m_Depth > 0 && PointerRouter::Get().Holder() != this)
        m_Depth = MoveTowards(m_Depth, 0.0f, Time::RealDelta() / kRiseSeconds);
}

void Button::Enlist(DrawList& list)
{
    PointerHandler::Enlist(list);
    if (interactable && m_Depth == 0)
        return;

    DrawList::Scope& scope = list.EditScope();
    const float zoom = Lerp(1.0f, pressedScale, m_Depth);
    scope.tint = scope.tint * (interactable ? Lerp(kWhite, pressedColor, m_Depth) : disabledColor);
    // Keeps the centre still: at zoom 0.9, a centre at 100 lands on 90 and is shifted back by 10.
    scope.shift += ScreenBounds(Object()).Center() * (1 - zoom) * scope.zoom;
    scope.zoom *= zoom;
}

} // namespace Engine
