#include "Tool/Components.h"

#include "Engine/Content/Registry.h"
#include "Tool/Pools/Pools.h"
#include "Tool/StateMachine/StateMachineRunner.h"
#include "Tool/TimerManager.h"

namespace Tool {

void RegisterComponents()
{
    Engine::RegisterComponents<Pools, TimerManager, QemStateMachine::StateMachineRunner>();
}

} // namespace Tool
