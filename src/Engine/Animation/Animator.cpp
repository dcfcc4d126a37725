/*
 * Picks the clip that an object plays and leaves the playing itself to `ClipPlayer`. Binding reads
 * the states and transitions and checks the names in them. After that, each `LateTick` takes the
 * first open transition, or else the state that follows a finished one, or else advances the
 * present clip. Triggers and flags are kept as marks on the transitions that name them. `m_State`
 * points into `m_States`, so that list must not change while a state is set.
 */
#include "Engine/Animation/Animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Animator::State::Bind(Fields& fields)
{
    fields("name", name);
    fields("next", next);
    // The clip's fields lie beside the name, not in an object of their own.
    clip.Bind(fields);
}

void Animator::Transition::Bind(Fields& fields)
{
    fields("from", from);
    fields("to", to);
    fields("trigger", trigger);
    fields("flag", flag);
    fields("is", wanted);
    fields("atEnd", atEnd);
}

void Animator::Bind(Fields& fields)
{
    ClipPlayer::Bind(fields);
    fields("states", m_States);
    fields("transitions", m_Transitions);
    fields("default", m_Default);
    // Has to wait until all the lists are read. A misspelt state then fails here and not in the
    // middle of play.
    Check();

    // Each state can also be started through an operation of its own name. The callback refers to
    // the element in `m_States`, not to a copy.
    for (const State& state : m_States)
        fields.Operation(state.name, [this, &state] { Play(state.name); });
}

void Animator::Check() const
{
    // An empty name stands for none, or for any state in `from`, and passes. The `to` of a
    // transition has no such meaning and must name a state.
    const auto checkIfNamed = [this](std::string_view name) {
        if (!name.empty())
            StateNamed(name);
    };
    checkIfNamed(m_Default.value_or(""));
    for (const State& state : m_States) {
        state.clip.Check(Object());
        checkIfNamed(state.next);
    }
    for (const Transition& transition : m_Transitions) {
        checkIfNamed(transition.from);
        StateNamed(transition.to);
    }
}

const Animator::State& Animator::StateNamed(std::string_view name) const
{
    const auto found =
        std::find_if(m_States.begin(), m_States.end(), [&](const State& state) { return state.name == name; });
    if (found == m_States.end())
        throw std::invalid_argument(fmt::format("{} has no animation state \"{}\"", Object().Path(), name));
    return *found;
}

void Animator::Play(std::string_view state)
{
    m_State = &StateNamed(state);
    Begin(m_State->clip);
}

// The member pointers let one loop serve both triggers and flags. Every transition with the name
// is marked, not just the first.
bool Animator::Mark(std::string Transition::*field, std::string_view name, bool Transition::*mark, bool value)
{
    bool found = false;
    for (Transition& transition : m_Transitions) {
        if (transition.*field == name) {
            transition.*mark = value;
            found = true;
        }
    }
    return found;
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (!Mark(&Transition::trigger, trigger, &Transition::triggered, true))
        Play(trigger);
}

void Animator::SetFlag(std::string_view flag, bool value)
{
    if (!Mark(&Transition::flag, flag, &Transition::flagged, value))
        throw std::invalid_argument(fmt::format("{} has no animation flag \"{}\"", Object().Path(), flag));
}

bool Animator::IsOpen(const Transition& transition) const
{
    // A flag that stays up must not start its state over and over.
    const bool leavesThisState =
        transition.from.empty() ? transition.triggered || transition.to != StateName() : transition.from == StateName();
    // With `from` empty, a raised flag leads to "Run" once and is then ignored while "Run" plays,
    // whereas a trigger starts "Run" afresh. Conditions that are left empty hold by themselves, so
    // a transition with none opens as soon as its source fits.
    return leavesThisState && (transition.trigger.empty() || transition.triggered) &&
           (transition.flag.empty() || transition.flagged == transition.wanted) &&
           (!transition.atEnd || NormalizedTime() >= 1);
}

void Animator::Created()
{
    for (const State& state : m_States)
        Prepare(state.clip);
}

void Animator::Activated()
{
    // A `Play` on the inactive object has already set the state, and it goes before the default.
    if (m_State)
        Begin(m_State->clip);
    else if (m_Default ? !m_Default->empty() : !m_States.empty())
        Play(m_Default ? *m_Default : m_States.front().name);
}

// A state is left only in the frame after it reached its end, so a routine that waits for that end always sees it.
void Animator::LateTick()
{
    for (const Transition& transition : m_Transitions) {
        if (IsOpen(transition)) {
            // Uses up the trigger on all transitions that share it, so that one `SetTrigger`
            // causes one change. Flags stay as they are.
            Mark(&Transition::trigger, transition.trigger, &Transition::triggered, false);
            Play(transition.to);
            return;
        }
    }
    // A frame that changes the state does not advance the clip as well.
    if (m_State && !m_State->next.empty() && NormalizedTime() >= 1)
        Play(m_State->next);
    else
        Advance();
}

void Animator::Deactivated()
{
    // Otherwise the next activation would begin this state again instead of the default.
    m_State = nullptr;
    for (Transition& transition : m_Transitions)
        transition.triggered = transition.flagged = false;
    ReturnToRest();
}

} // namespace Engine
