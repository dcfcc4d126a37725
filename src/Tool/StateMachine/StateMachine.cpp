/*
 * Carries out state changes requested by number. A change between plain hooks is finished before
 * the request returns; one that involves an enter or exit routine runs as a routine on the runner.
 * Two counters, raised while such a routine is awaited, decide what a further request does: during
 * an exit it overwrites the destination, during an enter it is parked until no transition is under
 * way.
 */
#include "Tool/StateMachine/StateMachine.h"

#include <fmt/core.h>

namespace QemStateMachine {

using namespace Engine;

namespace {

/// Counts a part of a routine as under way until it is left, be it by an exception or by being stopped.
class UnderWay {
public:
    explicit UnderWay(int& count) : m_Count(++count) {}
    UnderWay(const UnderWay&) = delete;
    ~UnderWay() { --m_Count; }

private:
    int& m_Count;
};

} // namespace

NumberedStateMachine::NumberedStateMachine(StateMachineRunner& runner, Engine::Component& component,
                                           std::span<const std::string_view> names)
    : _engine(runner), m_Component(component)
{
    // Gaps keep their number: the names "A", "", "C" give states 0 and 2, and no state 1.
    for (int state = 0; state < std::ssize(names); ++state) {
        if (!names[state].empty())
            _stateLookup[state].State = state;
    }
    if (_stateLookup.empty())
        throw std::invalid_argument("Enum provided to Initialize must have at least 1 visible definition");
}

StateMapping* NumberedStateMachine::FindMapping(int state)
{
    const auto entry = _stateLookup.find(state);
    return entry == _stateLookup.end() ? nullptr : &entry->second;
}

void NumberedStateMachine::Request(int state)
{
    if (_stateLookup.empty())
        throw std::logic_error("States have not been configured, please call initialized before trying to set state");
    const StateMapping* next = FindMapping(state);
    if (!next) {
        throw std::invalid_argument(fmt::format("No state with the name {} can be found. Please make sure you are "
                                                "called the correct type the statemachine was initialized with",
                                                state));
    }
    if (next == m_Current)
        return;

    _queuedChange.Stop();
    // The destination is read only after the exit routine has ended. If A is leaving for B and C
    // is requested meanwhile, A finishes its exit once and C is entered instead of B.
    if (_exitRoutine)
        _destinationState = next;
    else if (_enterRoutine)
        _queuedChange = _engine->StartRoutine(RequestAfterTransition(state));
    else if (m_Current->HasExitRoutine || next->HasEnterRoutine)
        _engine->StartRoutine(Transition(next));
    else
        ChangeAtOnce(*next);
}

void NumberedStateMachine::ChangeAtOnce(const StateMapping& next)
{
    // On the first change this is m_NoState, whose hooks do nothing, so no null check is needed.
    m_Current->ExitCall();
    m_Current->Finally();
    _lastState = std::exchange(m_Current, &next);
    m_Current->EnterCall();
    RaiseChanged();
}

Routine NumberedStateMachine::Transition(const StateMapping* next)
{
    const UnderWay transition(_isInTransition);
    _destinationState = next;

    if (!m_Current->HasExitRoutine) {
        m_Current->ExitCall();
    } else if (Routine exit = m_Current->ExitRoutine()) {
        const UnderWay exiting(_exitRoutine);
        co_await _engine->StartRoutine(std::move(exit));
    }
    m_Current->Finally();

    _lastState = std::exchange(m_Current, _destinationState);

    if (!m_Current->HasEnterRoutine) {
        m_Current->EnterCall();
    } else if (Routine enter = m_Current->EnterRoutine()) {
        const UnderWay entering(_enterRoutine);
        co_await _engine->StartRoutine(std::move(enter));
    }
    RaiseChanged();
}

// Polls once a frame, then goes through Request again, so that its checks are made against the
// state reached by then.
Routine NumberedStateMachine::RequestAfterTransition(int state)
{
    while (_isInTransition)
        co_await NextFrame();
    Request(state);
}

} // namespace QemStateMachine
