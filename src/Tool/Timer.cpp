/*
 * Counts time down and calls the stored actions as it passes.
 */
#include "Tool/Timer.h"

namespace Tool {

Timer::Timer(float duration, std::function<void(float)> updateAction, Action destroyAction, Action awakeAction,
             const Action& enbaleAction)
    : Duration(duration),
      LeftTime(duration),
      _updateAction(std::move(updateAction)),
      _destroyAction(std::move(destroyAction)),
      _awakeAction(std::move(awakeAction))
{
    if (enbaleAction)
        enbaleAction();
}

void Timer::OnAwake() const
{
    if (_awakeAction)
        _awakeAction();
}

void Timer::OnUpdate(float deltaTime)
{
    // Subtracted before the test, so the update action sees only times above zero: with 0.5 left
    // and a delta of 0.5, the destroy action runs instead.
    LeftTime -= deltaTime;
    if (LeftTime <= 0)
        FinishTimer();
    else if (_updateAction && !_isPause)
        _updateAction(LeftTime);
}

void Timer::FinishTimer() const
{
    if (_destroyAction)
        _destroyAction();
}

} // namespace Tool
