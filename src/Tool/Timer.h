#pragma once

#include <functional>

namespace Tool {

/// A countdown for the TimerManager. Any of its actions may be empty.
class Timer {
public:
    using Action = std::function<void()>;

    /// `enbaleAction` runs here and now; `awakeAction` when the timer is registered; `updateAction` every frame, with
    /// the time left; and `destroyAction` every frame once the time is up, so it should unregister the timer.
    Timer(float duration, std::function<void(float)> updateAction, Action destroyAction, Action awakeAction = {},
          const Action& enbaleAction = {});

    void OnAwake() const;
    void OnUpdate(float deltaTime);
    void FinishTimer() const;
    /// Holds back the update action only: the countdown goes on.
    void SetTimerTrick(bool b) { _isPause = b; }

    float Duration;
    float LeftTime;

private:
    std::function<void(float)> _updateAction;
    Action _destroyAction, _awakeAction;
    bool _isPause = false;
};

} // namespace Tool
