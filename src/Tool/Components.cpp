/*
 * Registers component types with the engine, so it has to run before a scene or template that
 * names one is read.
 */
#include "Tool/Components.h"

#include "Engine/Content/Registry.h"
#include "Tool/Pools/Pools.h"
#include "Tool/StateMachine/StateMachineRunner.h"
#include "Tool/TimerManager.h"
#include "Tool/Tweens/GameTweens.h"

namespace Tool {

void RegisterComponents()
{
    Engine::RegisterComponents<Pools, TimerManager, QemStateMachine::StateMachineRunner>();
    Engine::RegisterComponents<DoMove, DoRotation, DoScale>();
}

} // namespace Tool
