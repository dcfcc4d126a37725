/*
 * Stores the hooks of a state; for enter and exit a flag records whether the plain call or the
 * routine was set last.
 */
#include "Tool/StateMachine/StateMapping.h"

#include <stdexcept>

namespace QemStateMachine {

void StateMapping::SetCall(FSMActionName action, Call call)
{
    switch (action) {
    case FSMActionName::Enter:
        EnterCall = std::move(call);
        // Without this, a routine set earlier would still be run instead of the call just stored.
        HasEnterRoutine = false;
        break;
    case FSMActionName::Exit:
        ExitCall = std::move(call);
        HasExitRoutine = false;
        break;
    case FSMActionName::Finally: Finally = std::move(call); break;
    case FSMActionName::Update: Update = std::move(call); break;
    }
}

void StateMapping::SetRoutine(FSMActionName action, RoutineCall routine)
{
    if (action == FSMActionName::Enter) {
        EnterRoutine = std::move(routine);
        HasEnterRoutine = true;
    } else if (action == FSMActionName::Exit) {
        ExitRoutine = std::move(routine);
        HasExitRoutine = true;
    } else {
        // Finally and Update have no routine form to store.
        throw std::invalid_argument("only an enter or exit hook can be a routine");
    }
}

} // namespace QemStateMachine
