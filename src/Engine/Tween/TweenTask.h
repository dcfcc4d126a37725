#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

/// The clock and the callbacks behind a Tween. By itself it only lets time pass.
class TweenTask {
public:
    TweenTask(SceneObject& object, float duration) : owner(object), seconds(glm::max(duration, 0.0f)) {}
    virtual ~TweenTask() = default;

    const Lifetime& Existence() const { return m_Lifetime; }
    bool IsAlive() const { return !m_Killed && owner && (!sequence || (*sequence && (*sequence)->IsAlive())); }
    void Kill() { m_Killed = true; }
    void Complete();

    /// With its delay and all its loops.
    double Length() const;
    double Time() const { return m_Time; }
    /// Shows the state at `time` since its making. Only a sequence ever goes back.
    void Seek(double time);

    /// Jumps to a start value; without one, swaps the start and the goal.
    virtual void StartFrom(std::optional<Vec4>) {}

    LifeRef<SceneObject> owner;
    std::optional<Ref<TweenTask>> sequence; // that drives it, in place of the Tweener
    double seconds, delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    bool realTime = false;
    bool paused = false;
    std::function<void()> onStart, onUpdate, onComplete;

protected:
    bool RunsBack(int cycle) const { return loop == Loop::PingPong && cycle % 2 == 1; }

private:
    enum class Phase { Waiting, Playing, Ended };

    /// `progress` is eased, and falls from 1 to 0 in a cycle that runs back.
    virtual void Show(int /*cycle*/, float /*progress*/) {}
    virtual void Rewind() { Show(0, 0); }

    int Cycle() const;
    void ShowPresent();
    void Call(std::function<void()>& callback);

    double m_Time = 0;
    Phase m_Phase = Phase::Waiting;
    bool m_Killed = false;
    Lifetime m_Lifetime;
};

/// Steps the tweens, in the order they were made.
class Tweener : public Service<Tweener> {
public:
    template <std::derived_from<TweenTask> T, class... Args>
    T& Start(Args&&... args)
    {
        return static_cast<T&>(*m_Tasks.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void StepAll();
    size_t Count() const;

    template <class Visitor>
    void ForEachOf(const SceneObject& owner, Visitor visit)
    {
        for (const std::unique_ptr<TweenTask>& task : m_Tasks) {
            if (task->owner == &owner)
                visit(*task);
        }
    }

private:
    std::vector<std::unique_ptr<TweenTask>> m_Tasks; // freed only after a pass, when no callback is running
};

} // namespace Engine
