#pragma once

#include "Engine/Animation/ClipPlayer.h"

namespace Engine {

/// Plays one of several named clips. What a state has changed returns to rest when the next begins, and deactivation
/// forgets the state, the triggers and the flags. A name that it does not know throws.
class Animator final : public ClipPlayer {
public:
    void Bind(Fields& fields) override;

    /// From its start, also if it is the present state. On an inactive object, it starts with the activation.
    void Play(std::string_view state);
    /// It stays set until a transition uses it. One that no transition names plays the state of that name.
    void SetTrigger(std::string_view trigger);
    void SetFlag(std::string_view flag, bool value);

    /// Empty while there is none.
    std::string_view StateName() const { return m_State ? std::string_view(m_State->name) : ""; }

private:
    struct State {
        void Bind(Fields& fields);

        std::string name;
        std::string next; // follows when it has played through
        Clip clip;
    };

    /// It is taken when all that it names holds.
    struct Transition {
        void Bind(Fields& fields);

        std::string from; // any state, if empty
        std::string to;
        std::string trigger, flag;
        bool wanted = true; // of the flag
        bool atEnd = false;

        bool triggered = false, flagged = false;
    };

    void Created() override;
    void Activated() override;
    void LateTick() override;
    void Deactivated() override;

    void Check() const;
    const State& StateNamed(std::string_view name) const;
    bool IsOpen(const Transition& transition) const;
    /// Answers whether any transition has that name in that field.
    bool Mark(std::string Transition::*field, std::string_view name, bool Transition::*mark, bool value);

    std::vector<State> m_States;
    std::vector<Transition> m_Transitions; // the first that is open wins
    std::optional<std::string> m_Default;  // the first state unless authored; empty for none

    const State* m_State = nullptr;
};

} // namespace Engine
