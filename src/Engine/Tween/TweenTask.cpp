/*
 * Moves tweens along their time. Seek sorts a time into waiting, playing or ended, and the change
 * of phase decides which callbacks run and whether the value is shown or rewound. StepAll advances
 * the tasks that stand alone; those in a sequence get their Seek from it, and may be sent
 * backwards.
 */
#include "Engine/Tween/TweenTask.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <limits>

namespace Engine {

double TweenTask::Length() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
}

int TweenTask::Cycle() const
{
    // Division would give one cycle too many here: 3 loops of 2 seconds end at 6, but the last
    // cycle is 2.
    if (m_Phase == Phase::Ended)
        return loops - 1;
    constexpr double kMostCycles = std::numeric_limits<int>::max() - 1;
    return seconds > 0 ? static_cast<int>(std::clamp((m_Time - delay) / seconds, 0.0, kMostCycles)) : 0;
}

void TweenTask::Complete()
{
    if (m_Phase == Phase::Ended)
        return;
    // With cycles of 2 seconds, no delay and a time of 5, the present cycle is 2, so 3 loops end
    // it at 6.
    if (loops < 0)
        loops = Cycle() + 1;
    Seek(Length());
    Kill();
}

// Any callback may end the tween, so each step asks anew whether it is alive.
void TweenTask::Seek(double time)
{
    m_Time = time;
    const double reach = time + Clock::kTolerance;
    const Phase phase = reach < delay ? Phase::Waiting : reach < Length() ? Phase::Playing : Phase::Ended;
    const Phase before = std::exchange(m_Phase, phase);
    // To be waiting or ended twice in a row needs no work. A jump from waiting straight to ended
    // goes on, and gets its start, last value and completion in this one call.
    if (!IsAlive() || (phase == before && phase != Phase::Playing))
        return;

    const SceneObject& object = *owner;
    if (phase == Phase::Waiting) {
        Guarded(object, [this] { Rewind(); });
        return;
    }
    if (before == Phase::Waiting)
        Call(onStart);
    if (IsAlive())
        Guarded(object, [this] { ShowPresent(); });
    Call(onUpdate);

    if (phase == Phase::Ended && IsAlive()) {
        if (sequence) {
            Call(onComplete); // it may yet be played again
        } else {
            // Killed first, so that the callback finds the tween over. Call would refuse to run it
            // by then.
            Kill();
            if (onComplete)
                Guarded(object, onComplete);
        }
    }
}

void TweenTask::ShowPresent()
{
    const int cycle = Cycle();
    float share = 1;
    if (m_Phase == Phase::Playing && seconds > 0)
        share = std::clamp(static_cast<float>((m_Time - delay) / seconds - cycle), 0.0f, 1.0f);
    if (RunsBack(cycle))
        share = 1 - share;

    const Curve* curve = std::get_if<Curve>(&ease);
    Show(cycle, curve ? curve->At(share) : Eased(std::get<Ease>(ease), share));
}

void TweenTask::Call(std::function<void()>& callback)
{
    if (!callback || !IsAlive())
        return;
    // It is taken out while it runs, so that it can replace itself and is never re-entered.
    std::function<void()> running = std::exchange(callback, nullptr);
    Guarded(*owner, running);
    if (!callback)
        callback = std::move(running);
}

void Tweener::StepAll()
{
    // Those that the callbacks make wait for the next frame.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        TweenTask& task = *m_Tasks[i];
        if (!task.sequence && !task.paused)
            task.Seek(task.Time() + (task.realTime ? Time::RealDelta() : Time::Delta()));
    }
    // Erased after the loop, since a removal would shift the tasks that it has yet to reach.
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsAlive(); });
}

size_t Tweener::Count() const
{
    return std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return task->IsAlive(); });
}

} // namespace Engine
