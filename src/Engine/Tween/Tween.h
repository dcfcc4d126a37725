#pragma once

#include "Engine/Tween/Curve.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class TweenTask;

/// What a repeat does: jump back to the start, run back to it, or go on by as much again.
enum class Loop { Restart, PingPong, Incremental };

/// Refers to a change that runs over time. It belongs to the present life of a scene object, whether that is active or
/// not, and starts by itself. Once it is over, and on a default-made handle, every operation does nothing.
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(TweenTask& task);

    // Settings, to be chained where the tween is made.
    Tween Delay(float seconds) const;
    /// `OutQuad` unless told otherwise.
    Tween Ease(Engine::Ease ease) const;
    Tween Ease(const Curve& curve) const;
    /// How often it plays in all; there and back counts as two. The delay is not repeated.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween RealTime(bool realTime = true) const;

    /// Jumps to `start` now, and runs from there. Otherwise the start is read at the first step after the delay.
    Tween From(float start) const;
    Tween From(Vec2 start) const;
    Tween From(Vec3 start) const;
    Tween From(Color start) const;
    /// Turns it round: jumps to its goal now, and runs from there to the value that it found.
    Tween From() const;

    // Each replaces the callback given before.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// Not called for a tween that is killed or outlives its object. The tween is already over when it runs.
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Resume() const;
    /// Leaves the value where it is.
    void Kill() const;
    /// Jumps to the end, callbacks and all; for an endless one, to the end of the present loop.
    void Complete() const;

    /// Completed, killed, or ended with its object. A routine can `co_await` this.
    bool IsOver() const;
    /// Neither over nor paused.
    bool IsPlaying() const;

protected:
    friend class Sequence;
    /// Null once it is over.
    TweenTask* Task() const;

private:
    template <class Change>
    Tween With(Change change) const;
    Tween StartAt(Vec4 start) const;

    Ref<TweenTask> m_Task;
};

/// The object that a tween moves or belongs to: given as itself, as one of its components, or as a `Ref` to either.
struct TweenTarget {
    TweenTarget(SceneObject& target) : object(target) {}
    TweenTarget(const Component& component) : object(component.Object()) {}
    template <class T, Span kSpan>
    TweenTarget(const BasicRef<T, kSpan>& reference) : TweenTarget(*reference)
    {}

    SceneObject& object;
};

// The forms for one axis leave the other axes free for other tweens.
Tween Move(TweenTarget target, Vec3 to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);
Tween MoveLocal(TweenTarget target, Vec3 to, float seconds);
Tween MoveLocalX(TweenTarget target, float to, float seconds);
Tween MoveLocalY(TweenTarget target, float to, float seconds);
Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds);
Tween MoveAnchoredY(TweenTarget target, float to, float seconds);
Tween Scale(TweenTarget target, Vec3 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);

/// To an orientation in the world, the shortest way.
Tween Rotate(TweenTarget target, Vec3 euler, float seconds);
Tween RotateLocal(TweenTarget target, Vec3 euler, float seconds);
/// About the object's own axes, by any number of turns.
Tween RotateBy(TweenTarget target, Vec3 degrees, float seconds);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);
Tween FadeVolume(AudioSource& source, float to, float seconds);

/// Swings the local position to and fro, ever less and at most `strength` along each axis, and ends where it began.
/// Each swing strays up to `randomness` degrees from the opposite of the last.
Tween Shake(TweenTarget target, Vec3 strength, float seconds, int vibrations = 10, float randomness = 90);

/// Hands each step's value to `set`.
Tween Animate(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Animate(TweenTarget owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween Animate(TweenTarget owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
Tween Animate(TweenTarget owner, Color from, Color to, float seconds, std::function<void(Color)> set);

/// `action` is the tween's `OnComplete`.
Tween DelayedCall(TweenTarget owner, float seconds, std::function<void()> action);
/// Destroys an effect when its time is up.
Tween DestroyAfter(TweenTarget target, float seconds);

// These reach the tweens of that very object, not those of its children.
void PauseTweens(TweenTarget owner);
void ResumeTweens(TweenTarget owner);
void KillTweens(TweenTarget owner);

/// Plays tweens on one time line. A tween is given its settings before it is added, and must not be endless; from then
/// on it follows the sequence's clock and ends with it. An `Incremental` sequence simply restarts.
///
///     Sequence(*this).Append(Scale(m_Flash, 1, 0.3f)).AppendInterval(1).Append(Scale(m_Flash, 0, 0.3f));
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenTarget owner);

    /// After all that it holds so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

} // namespace Engine
