/*
 * Routes the frame's pointer input to one handler. A press picks the holder by a hit test; drags,
 * the release and the click then go to that holder wherever the pointer is, until the release lets
 * it go. Calls pass through Tell, which skips a holder that is gone or not live.
 */
#include "Engine/UI/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/Os/Device.h"

namespace Engine {

SceneObject* PointerRouter::ObjectAt(Vec2 pixel)
{
    if (!Box{Vec2(0), Screen::Size()}.Contains(pixel))
        return nullptr;
    m_List.Collect();
    return m_List.HitTest(pixel);
}

PointerHandler* PointerRouter::HandlerAt(Vec2 pixel)
{
    SceneObject* object = ObjectAt(pixel);
    return object ? object->FindAbove<PointerHandler>() : nullptr;
}

void PointerRouter::Dispatch()
{
    const bool moved = std::exchange(m_Position, Input::PointerPosition()) != Input::PointerPosition();
    if (Input::PointerPressed()) {
        m_Holder = HandlerAt(m_Position);
        Tell(&PointerHandler::PointerPressed);
        return;
    }
    if (moved)
        Tell(&PointerHandler::PointerDragged);
    if (Input::PointerReleased() && m_Holder) {
        // Settled before the release hook runs, as that hook may move or hide what lies under the
        // pointer.
        const bool inside = m_Holder == HandlerAt(m_Position);
        Tell(&PointerHandler::PointerReleased);
        if (inside)
            Tell(&PointerHandler::PointerClicked);
        m_Holder = nullptr;
    }
}

void PointerRouter::Tell(void (PointerHandler::*hook)(Vec2))
{
    if (m_Holder && m_Holder->IsLive())
        Guarded(m_Holder->Object(), [&] { (*m_Holder.*hook)(m_Position); });
}

} // namespace Engine
