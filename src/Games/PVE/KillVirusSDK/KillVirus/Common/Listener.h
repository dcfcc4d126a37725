#pragma once

#include "Tool/EventManager.h"

namespace KillVirus {

/// Base of a component that hears these events while it is live.
template <class Base, class... Events>
class Listener : public Base, public Tool::IEventListener<Events>... {
private:
    void Activated() final { (Tool::EventRegister::EventStartListening<Events>(*this), ...); }
    void Deactivated() final { (Tool::EventRegister::EventStopListening<Events>(*this), ...); }
};

} // namespace KillVirus
