#include "Tool/StateMachine/StateMachineRunner.h"

namespace QemStateMachine {

void StateMachineRunner::Tick()
{
    if (_userBehaviourUpdate)
        OnUpdate();
}

void StateMachineRunner::OnUpdate()
{
    // By position, since a hook may add a machine.
    for (size_t i = 0; i < _stateMachineList.size(); ++i) {
        const IStateMachine& machine = *_stateMachineList[i];
        if (const auto owner = machine.Component(); owner && owner->IsEnabled())
            machine.CurrentStateMap().Update();
    }
}

} // namespace QemStateMachine
