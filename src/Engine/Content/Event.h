#pragma once

#include "Engine/Content/Fields.h"
#include "Engine/Core/Signal.h"

namespace Engine {

/// A signal whose first listeners are authored: `"onClick": [{"target": "Manager", "call": "Restart"}]` runs the
/// operation of that name which a component of the target offers in its `Bind`. Copies keep the authored ones only.
class Event {
public:
    struct Call {
        void Bind(Fields& fields);

        Ref<SceneObject> target;
        std::string operation;
    };

    /// Listens for as long as `owner` exists.
    void Connect(Owner owner, std::function<void()> listener) { m_Signal.Connect(owner, std::move(listener)); }
    void DisconnectAll() { m_Signal.DisconnectAll(); }
    void operator()();

private:
    friend class Fields;

    std::vector<Call> m_Calls;
    Signal<> m_Signal;
};

template <>
inline void Fields::Visit(Event& event)
{
    Visit(event.m_Calls);
}

} // namespace Engine
