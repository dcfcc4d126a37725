#pragma once

#include "Tool/StateMachine/StateMapping.h"

namespace QemStateMachine {

template <class T>
class StateMachine;

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual Engine::Ref<Engine::Component> Component() const = 0;
    virtual const StateMapping& CurrentStateMap() const = 0;
};

/// Owns state machines, runs their routines, and calls their update hooks.
class StateMachineRunner final : public Engine::Component {
public:
    template <class T, class Owner>
    StateMachine<T>& Initialize(Owner& component, HookTable<T, Owner> hooks)
    {
        auto machine = std::make_unique<StateMachine<T>>(*this, component, hooks);
        return static_cast<StateMachine<T>&>(*_stateMachineList.emplace_back(std::move(machine)));
    }

    template <class T, class Owner>
    StateMachine<T>& Initialize(Owner& component, T startState, HookTable<T, Owner> hooks)
    {
        StateMachine<T>& machine = Initialize<T>(component, hooks);
        machine.ChangeState(startState);
        return machine;
    }

    /// Calls the update hook of each machine whose component is enabled.
    void OnUpdate();

    /// Whether the runner calls `OnUpdate` itself, once a frame.
    bool UserBehaviourUpdate() const { return _userBehaviourUpdate; }
    void SetUserBehaviourUpdate(bool value) { _userBehaviourUpdate = value; }

private:
    void Tick() override;

    std::vector<std::unique_ptr<IStateMachine>> _stateMachineList;
    bool _userBehaviourUpdate = true;
};

} // namespace QemStateMachine
