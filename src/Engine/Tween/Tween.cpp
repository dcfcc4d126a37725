/*
 * Gives games a handle on tasks that the Tweener holds and steps. Settings and commands pass
 * through With, which applies a change to a live task, drops it for one that is over, and hands
 * back the handle for chaining. The free functions start plain tasks, or reach the tasks of one
 * object through the Tweener.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenTask.h"

namespace Engine {

Tween::Tween(TweenTask& task) : m_Task(task) {}

TweenTask* Tween::Task() const
{
    // A killed task stays in the Tweener until the end of a step, so a reference that still holds
    // does not mean that the tween goes on.
    return m_Task && m_Task->IsAlive() ? m_Task.Get() : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const
{
    if (TweenTask* task = Task())
        change(*task);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    return With([&](TweenTask& task) { task.delay = glm::max(seconds, 0.0f); });
}

Tween Tween::Ease(Engine::Ease ease) const
{
    return With([&](TweenTask& task) { task.ease = ease; });
}

Tween Tween::Ease(const Curve& curve) const
{
    return With([&](TweenTask& task) { task.ease = curve; });
}

Tween Tween::Loops(int count, Loop loop) const
{
    return With([&](TweenTask& task) {
        // A count of 0 plays once; a negative one is kept, and makes the tween endless.
        task.loops = count == 0 ? 1 : count;
        task.loop = loop;
    });
}

Tween Tween::RealTime(bool realTime) const
{
    return With([&](TweenTask& task) { task.realTime = realTime; });
}

Tween Tween::StartAt(Vec4 start) const
{
    return With([&](TweenTask& task) { task.StartFrom(start); });
}

Tween Tween::From(float start) const
{
    return StartAt(Vec4(start));
}

Tween Tween::From(Vec2 start) const
{
    return StartAt({start, 0, 0});
}

Tween Tween::From(Vec3 start) const
{
    return StartAt({start, 0});
}

Tween Tween::From(Color start) const
{
    return StartAt(ToVector(start));
}

Tween Tween::From() const
{
    return With([](TweenTask& task) { task.StartFrom(std::nullopt); });
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return With([&](TweenTask& task) { task.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With([&](TweenTask& task) { task.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With([&](TweenTask& task) { task.onComplete = std::move(callback); });
}

void Tween::Pause() const
{
    With([](TweenTask& task) { task.paused = true; });
}

void Tween::Resume() const
{
    With([](TweenTask& task) { task.paused = false; });
}

void Tween::Kill() const
{
    With([](TweenTask& task) { task.Kill(); });
}

void Tween::Complete() const
{
    With([](TweenTask& task) { task.Complete(); });
}

bool Tween::IsOver() const
{
    return !Task();
}

bool Tween::IsPlaying() const
{
    // IsOver is asked first, as m_Task may refer to nothing.
    return !IsOver() && !m_Task->paused;
}

Tween DelayedCall(TweenTarget owner, float seconds, std::function<void()> action)
{
    // The task serves for its length alone. Since the action is its completion callback, Kill
    // cancels it.
    return Tween(Tweener::Get().Start<TweenTask>(owner.object, seconds)).OnComplete(std::move(action));
}

Tween DestroyAfter(TweenTarget target, float seconds)
{
    // Binds to the object itself, as `target` is gone by the time the action runs.
    return DelayedCall(target, seconds, [&object = target.object] { Destroy(object); });
}

void PauseTweens(TweenTarget owner)
{
    Tweener::Get().ForEachOf(owner.object, [](TweenTask& task) { task.paused = true; });
}

void ResumeTweens(TweenTarget owner)
{
    Tweener::Get().ForEachOf(owner.object, [](TweenTask& task) { task.paused = false; });
}

void KillTweens(TweenTarget owner)
{
    // Actions still pending from DelayedCall and DestroyAfter are dropped with the rest.
    Tweener::Get().ForEachOf(owner.object, [](TweenTask& task) { task.Kill(); });
}

} // namespace Engine
