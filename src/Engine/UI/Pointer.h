#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Core/Signal.h"
#include "Engine/Drawing/DrawList.h"

namespace Engine {

/// Takes the presses on its object's rectangle, and those on any blocking graphic below it, unless UI in front takes
/// them first. It keeps the pointer until the release. Positions are screen pixels.
class PointerHandler : public Component {
protected:
    void Enlist(DrawList& list) override { list.Add(Object(), nullptr); }

private:
    friend class PointerRouter;

    virtual void PointerPressed(Vec2) {}
    virtual void PointerDragged(Vec2) {}
    virtual void PointerReleased(Vec2) {}
    /// After the release, if that was over it too.
    virtual void PointerClicked(Vec2) {}
};

/// Passes the pointer on to listeners.
class PointerEvents final : public PointerHandler {
public:
    Signal<Vec2> pressed, dragged, released, clicked;

private:
    void PointerPressed(Vec2 position) override { pressed(position); }
    void PointerDragged(Vec2 position) override { dragged(position); }
    void PointerReleased(Vec2 position) override { released(position); }
    void PointerClicked(Vec2 position) override { clicked(position); }
};

class PointerRouter : public Service<PointerRouter> {
public:
    /// Tells the handlers of this frame's input.
    void Dispatch();

    /// The frontmost UI that stops the pointer at that pixel.
    SceneObject* ObjectAt(Vec2 pixel);
    /// Who would get a press at that pixel.
    PointerHandler* HandlerAt(Vec2 pixel);
    /// Who has the pointer now.
    PointerHandler* Holder() const { return m_Holder.Get(); }

private:
    void Tell(void (PointerHandler::*hook)(Vec2));

    DrawList m_List;
    Ref<PointerHandler> m_Holder;
    Vec2 m_Position{0};
};

} // namespace Engine
