#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <memory>

namespace TovaldSDK {

template <class TKey>
class StateMachine;

template <class T>
class StateBase {
public:
    explicit StateBase(T id) : Id(std::move(id)) {}
    virtual ~StateBase() = default;

    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnEnd() {}

    /// Once it is added. A state may be kept after its machine has gone, and then reads it as missing.
    Engine::Ref<StateMachine<T>> Machine;
    const T Id;
};

/// A state machine whose states are objects, each under its key. A wrong request is logged and changes nothing.
/// Only `GoState` ends a state with `OnEnd`. A state may remove itself from inside its hooks.
template <class TKey>
class StateMachine {
public:
    using State = std::shared_ptr<StateBase<TKey>>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    const Engine::Lifetime& Existence() const { return m_Existence; }

    void AddState(const State& state)
    {
        if (!state)
            return;
        if (m_StateDic.emplace(state->Id, state).second)
            state->Machine = *this;
        else
            Engine::Log::Error("The same key is added: {}", TextOf(state->Id));
    }

    void GoState(const TKey& id)
    {
        const auto entry = m_StateDic.find(id);
        if (entry == m_StateDic.end())
            return Engine::Log::Error("No state: {}", TextOf(id));
        const State next = entry->second;
        if (next == m_CurrentState)
            return Engine::Log::Error("Switch to the same state: {}", TextOf(id));

        if (const State current = m_CurrentState)
            current->OnEnd();
        m_CurrentState = next;
        next->OnStart();
    }

    /// The machine has no clock: its owner calls this.
    void OnUpdate()
    {
        if (const State current = m_CurrentState)
            current->OnUpdate();
    }

    /// With no current state, a warning and the default key.
    TKey StateId() const
    {
        if (m_CurrentState)
            return m_CurrentState->Id;
        Engine::Log::Warning("Current State is null!");
        return {};
    }
    State CurState() const { return m_CurrentState; }

    void RemoveStateByKey(TKey id)
    {
        if (m_CurrentState && m_CurrentState->Id == id)
            ResetState();
        m_StateDic.erase(id);
    }
    void RemoveState(const StateBase<TKey>& state) { RemoveStateByKey(state.Id); }

    void ResetState() { m_CurrentState = nullptr; }
    void Clear()
    {
        ResetState();
        m_StateDic.clear();
    }

private:
    static std::string TextOf(const TKey& key)
    {
        if constexpr (std::is_enum_v<TKey>) {
            const std::string_view name = Engine::NameOf(key);
            return name.empty() ? std::to_string(static_cast<int64_t>(key)) : std::string(name);
        } else {
            return fmt::format("{}", key);
        }
    }

    std::map<TKey, State> m_StateDic;
    State m_CurrentState;
    Engine::Lifetime m_Existence;
};

} // namespace TovaldSDK
