#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/SceneObject.h"
#include "Tool/StateMachine/StateMachineRunner.h"

#include <map>
#include <span>

namespace QemStateMachine {

/// The workings of a StateMachine, with states as plain numbers.
class NumberedStateMachine : public IStateMachine {
public:
    NumberedStateMachine(const NumberedStateMachine&) = delete;

    Engine::Ref<Engine::Component> Component() const override { return m_Component; }
    const StateMapping& CurrentStateMap() const override { return *m_Current; }
    const Engine::Lifetime& Existence() const { return m_Existence; }

protected:
    NumberedStateMachine() = default;
    /// Its states are the positions of the names that are not empty.
    NumberedStateMachine(StateMachineRunner& runner, Engine::Component& component,
                         std::span<const std::string_view> names);

    StateMapping* FindMapping(int state);
    void Request(int state);
    int Current() const { return m_Current->State.value_or(0); }
    int Last() const { return _lastState->State.value_or(0); }

private:
    virtual void RaiseChanged() = 0;

    void ChangeAtOnce(const StateMapping& next);
    Engine::Routine Transition(const StateMapping* next);
    Engine::Routine RequestAfterTransition(int state);

    Engine::Ref<StateMachineRunner> _engine;
    Engine::Ref<Engine::Component> m_Component;
    std::map<int, StateMapping> _stateLookup;
    StateMapping m_NoState;
    const StateMapping *m_Current = &m_NoState, *_lastState = &m_NoState, *_destinationState = nullptr;
    // How many are under way: a plain hook may start a transition from inside another.
    int _isInTransition = 0, _exitRoutine = 0, _enterRoutine = 0;
    Engine::RoutineHandle _queuedChange;
    Engine::Lifetime m_Existence;
};

/// A state machine over an `enum class` with values from 0 to 63, whose hooks are methods of a component. A change
/// runs the exit hook, the finally hook, the switch, the enter hook and `Changed`, in that order.
///
///     Engine::Ref<StateMachine<Phase>> m_Machine;
///     m_Machine = StateMachine<Phase>::Initialize(*this, Phase::None, {
///         {Phase::Play, FSMActionName::Enter, &Flow::BeginPlay},
///         {Phase::Play, FSMActionName::Update, &Flow::Play},
///     });
template <class T>
class StateMachine final : public NumberedStateMachine {
public:
    /// The machine belongs to the runner on the component's object, which is added if there is none.
    template <class Owner>
    static StateMachine& Initialize(Owner& component, HookTable<T, Owner> hooks)
    {
        return RunnerOf(component).template Initialize<T>(component, hooks);
    }
    template <class Owner>
    static StateMachine& Initialize(Owner& component, T startState, HookTable<T, Owner> hooks)
    {
        return RunnerOf(component).template Initialize<T>(component, startState, hooks);
    }

    /// Has no states, and refuses every change.
    StateMachine() = default;

    template <class Owner>
    StateMachine(StateMachineRunner& runner, Owner& component, HookTable<T, Owner> hooks)
        : NumberedStateMachine(runner, component, Engine::kEnumNames<T>)
    {
        for (const auto& hook : hooks) {
            if (StateMapping* mapping = FindMapping(static_cast<int>(hook.EnumValue)))
                hook.BindTo(*mapping, component);
        }
    }

    /// With plain hooks the change is complete on return. Asked during an exit routine, it replaces the destination;
    /// during an enter routine, it waits for that to end, unless a later request takes its place.
    void ChangeState(T newState) { Request(static_cast<int>(newState)); }

    /// Each is the enumeration's zero while there is no such state yet.
    T State() const { return static_cast<T>(Current()); }
    T LastState() const { return static_cast<T>(Last()); }

    Engine::Signal<T> Changed;

private:
    static StateMachineRunner& RunnerOf(Engine::Component& component)
    {
        return component.Object().GetOrAdd<StateMachineRunner>();
    }

    void RaiseChanged() override { Changed(State()); }
};

} // namespace QemStateMachine
