#pragma once

#include "Engine/Content/Fields.h"

namespace BlockPuzzle {

/// A lock that keeps buttons from firing twice: whoever is let through closes it for a moment.
class InputManager final : public Engine::Component {
public:
    static inline Engine::Ref<InputManager> instance;

    void Bind(Engine::Fields& fields) override;

    /// Whether the lock was open. The delay is in game seconds.
    bool canInput(float delay = kLockSeconds, bool disableOnAvailable = true);
    void DisableTouchForDelay(float delay = kLockSeconds);
    void EnableTouch() { isTouchAvailable = true; }

    void AddButtonTouchEffect();
    void AddButtonTouchEffect(Engine::SceneObject& /*btn*/) { AddButtonTouchEffect(); }

private:
    static constexpr float kLockSeconds = 0.5f;

    void Created() override;
    void Deactivated() override;
    Engine::Routine EnbaleTouchAfterDelay(float delay);

    Engine::AudioClipPtr ClickSound;
    bool isTouchAvailable = true;
    Engine::RoutineHandle m_Reopening;
};

} // namespace BlockPuzzle
