#pragma once

#include "Engine/Scene/Component.h"

#include <functional>
#include <optional>

namespace QemStateMachine {

enum class FSMActionName { Enter, Exit, Finally, Update };

/// The hooks of one state.
struct StateMapping {
    using Call = std::function<void()>;
    using RoutineCall = std::function<Engine::Routine()>;

    void SetCall(FSMActionName action, Call call);
    /// Throws std::invalid_argument unless the action is to enter or to exit.
    void SetRoutine(FSMActionName action, RoutineCall routine);

    std::optional<int> State; // none in the mapping that a machine starts with
    Call EnterCall = [] {}, ExitCall = [] {}, Finally = [] {}, Update = [] {};
    RoutineCall EnterRoutine = [] { return Engine::Routine(); }, ExitRoutine = EnterRoutine;
    bool HasEnterRoutine = false, HasExitRoutine = false;
};

/// Marks a method of `Owner` as a hook of a state. An enter or exit hook may be a routine.
template <class T, class Owner>
class FSMAttribute {
public:
    FSMAttribute(T enumValue, FSMActionName actionName, void (Owner::*call)())
        : EnumValue(enumValue), ActionName(actionName), m_Call(call)
    {}
    FSMAttribute(T enumValue, FSMActionName actionName, Engine::Routine (Owner::*routine)())
        : EnumValue(enumValue), ActionName(actionName), m_Routine(routine)
    {}

    void BindTo(StateMapping& mapping, Owner& owner) const
    {
        if (m_Routine)
            mapping.SetRoutine(ActionName, std::bind_front(m_Routine, &owner));
        else
            mapping.SetCall(ActionName, std::bind_front(m_Call, &owner));
    }

    const T EnumValue;
    const FSMActionName ActionName;

private:
    void (Owner::*m_Call)() = nullptr;
    Engine::Routine (Owner::*m_Routine)() = nullptr;
};

/// Of two rows for the same state and action, the later counts.
template <class T, class Owner>
using HookTable = std::initializer_list<FSMAttribute<T, std::type_identity_t<Owner>>>;

} // namespace QemStateMachine
