/*
 * Builds the tweens that change a value over time: poses, colours, fills, volumes, or numbers
 * handed to a callback. Each public function chooses a `read` and a `write` closure and passes
 * them, mostly through Blend or Turn, to Drive, which starts a ValueTask on the Tweener and wraps
 * it in a Tween. The task reads its start at its first Show, unless StartFrom has set it sooner,
 * and from then on only writes. The closures hold references into the owner object, so the owner's
 * life bounds theirs.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Tween/TweenTask.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

/// A start value of any kind arrives as a Vec4.
template <class T>
T Unpacked(Vec4 value)
{
    // A float takes x alone, and a Vec2 or Vec3 drops the components it has no room for.
    if constexpr (std::is_same_v<T, Color>)
        return ToColor(value);
    else if constexpr (std::is_same_v<T, float>)
        return value.x;
    else
        return T(value);
}

/// Takes a value from what `read` answers to a goal. `write` is given both ends, and the progress between them.
template <class T, class Read, class Write>
class ValueTask final : public TweenTask {
public:
    ValueTask(SceneObject& object, T to, float duration, Read read, Write write)
        : TweenTask(object, duration), m_To(to), m_Read(std::move(read)), m_Write(std::move(write))
    {}

private:
    void StartFrom(std::optional<Vec4> start) override
    {
        // With no start given, the old goal becomes the start and the value read now becomes the
        // goal. An object at 2 with a goal of 10 jumps to 10 and then travels back to 2.
        m_From = start ? Unpacked<T>(*start) : std::exchange(m_To, m_Read());
        Show(0, 0);
    }

    void Show(int cycle, float progress) override
    {
        // Read once and kept, so that later cycles and a rewind begin from the same place and not
        // from where the last write left the object.
        if (!m_From)
            m_From = m_Read();
        // Incremental loops count whole cycles into the progress: half way through cycle 2,
        // `write` gets 2.5. A `write` must therefore accept progress above 1.
        m_Write(*m_From, m_To, loop == Loop::Incremental ? static_cast<float>(cycle) + progress : progress);
    }

    // Empty until the first Show or StartFrom.
    std::optional<T> m_From;
    T m_To;
    Read m_Read;
    Write m_Write;
};

// A task runs only while its object lives, so `read` and `write` may hold plain references to it and its components.
template <class T, class Read, class Write>
Tween Drive(SceneObject& object, T to, float seconds, Read read, Write write)
{
    // The Tweener owns the task; the Tween is made from a reference to it.
    return Tween(
        Tweener::Get().Start<ValueTask<T, Read, Write>>(object, to, seconds, std::move(read), std::move(write)));
}

/// Along a straight line, and exactly onto the goal.
template <class T, class Read, class Set>
Tween Blend(SceneObject& object, T to, float seconds, Read read, Set set)
{
    // Rounding in the blend could miss the goal by a little, so at progress 1 the goal itself is
    // set.
    return Drive(object, to, seconds, std::move(read), [set = std::move(set)](T from, T goal, float progress) {
        set(progress == 1 ? goal : Lerp(from, goal, progress));
    });
}

template <class T>
Tween BlendField(const Component& component, T& field, T to, float seconds)
{
    // The component's object becomes the owner, which is what IsAlive watches, while the field is
    // held by reference.
    return Blend(
        component.Object(), to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

template <class T>
Tween BlendValue(SceneObject& owner, T from, T to, float seconds, std::function<void(T)> set)
{
    // The start is fixed by the caller, so `read` returns a constant and nothing is read back from
    // outside.
    return Blend(
        owner, to, seconds, [from] { return from; },
        [set = std::move(set)](T value) {
            // Calling an empty std::function throws, so a tween without a setter just runs out its
            // time.
            if (set)
                set(value);
        });
}

/// A vector of an object's transform or rectangle.
template <class Holder, class T>
struct Property {
    Tween To(T goal, float seconds) const
    {
        // Captures a copy of this Property, because the one it is called on is a temporary that is
        // gone before the tween first runs. The references inside the copy still point at the
        // object.
        return Blend(
            object, goal, seconds, [*this] { return Get(); }, [*this](T value) { Set(value); });
    }

    Tween AxisTo(int axis, float goal, float seconds) const
    {
        // Reads the whole vector afresh at each write and replaces one component. Two tweens on
        // different axes, such as MoveLocalX and MoveLocalY, can so run together without undoing
        // each other.
        const auto setAxis = [*this, axis](float value) {
            T whole = Get();
            whole[axis] = value;
            Set(whole);
        };
        return Blend(
            object, goal, seconds, [*this, axis] { return Get()[axis]; }, setAxis);
    }

    T Get() const { return (holder.*get)(); }
    void Set(T value) const { (holder.*set)(value); }

    // Owns the tween, while `holder` has the getter and setter called on it. They are one and the
    // same for a Transform property, but not for a RectTransform one.
    SceneObject& object;
    Holder& holder;
    T (Holder::*get)() const;
    void (Holder::*set)(T);
};

constexpr int kX = 0, kY = 1;

Property<Transform, Vec3> Position(SceneObject& object)
{
    return {object, object, &Transform::Position, &Transform::SetPosition};
}

Property<Transform, Vec3> LocalPosition(SceneObject& object)
{
    return {object, object, &Transform::LocalPosition, &Transform::SetLocalPosition};
}

Property<Transform, Vec3> LocalScale(SceneObject& object)
{
    return {object, object, &Transform::LocalScale, &Transform::SetLocalScale};
}

Property<RectTransform, Vec2> AnchoredPosition(SceneObject& object)
{
    return {object, object.Rect(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
}

// Blends rotations, not angles. glm::slerp takes the shorter arc, so going from 0 to 270 degrees
// turns 90 the other way, and a goal of 360 does not turn at all. RotateBy is the one for full
// turns.
Tween Turn(SceneObject& object, Vec3 euler, float seconds, Vec3 (Transform::*get)() const, void (Transform::*set)(Quat))
{
    const auto write = [&object, set](Vec3 from, Vec3 to, float progress) {
        (object.*set)(glm::normalize(glm::slerp(FromEuler(from), FromEuler(to), progress)));
    };
    return Drive(
        object, euler, seconds, [&object, get] { return (object.*get)(); }, write);
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> Swings(Vec3 strength, int vibrations, float randomness)
{
    // The first and last entries stay zero, so the shake leaves from rest and returns to it.
    // `vibrations` must not be negative; Shake passes at least 1.
    std::vector<Vec3> swings(vibrations + 2, Vec3(0));
    float angle = Random::Float(0, 360);
    for (int i = 0; i < vibrations; ++i) {
        // Each swing is weaker than the last: four vibrations reach 1, 0.75, 0.5 and 0.25 of the
        // strength.
        const float reach = 1 - static_cast<float>(i) / static_cast<float>(vibrations);
        swings[i + 1] = Vec3(Rotated(Vec2(1, 0), angle), i % 2 == 0 ? 1 : -1) * strength * reach;
        // Half a turn, give or take `randomness` degrees, sends the next swing roughly to the
        // opposite side.
        angle += 180 + Random::Float(-randomness, randomness);
    }
    return swings;
}

} // namespace

Tween Move(TweenTarget target, Vec3 to, float seconds)
{
    return Position(target.object).To(to, seconds);
}

Tween MoveY(TweenTarget target, float to, float seconds)
{
    return Position(target.object).AxisTo(kY, to, seconds);
}

Tween MoveLocal(TweenTarget target, Vec3 to, float seconds)
{
    return LocalPosition(target.object).To(to, seconds);
}

Tween MoveLocalX(TweenTarget target, float to, float seconds)
{
    return LocalPosition(target.object).AxisTo(kX, to, seconds);
}

Tween MoveLocalY(TweenTarget target, float to, float seconds)
{
    return LocalPosition(target.object).AxisTo(kY, to, seconds);
}

Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds)
{
    return AnchoredPosition(target.object).To(to, seconds);
}

Tween MoveAnchoredY(TweenTarget target, float to, float seconds)
{
    return AnchoredPosition(target.object).AxisTo(kY, to, seconds);
}

Tween Scale(TweenTarget target, Vec3 to, float seconds)
{
    return LocalScale(target.object).To(to, seconds);
}

Tween Scale(TweenTarget target, float to, float seconds)
{
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(TweenTarget target, Vec3 euler, float seconds)
{
    return Turn(target.object, euler, seconds, &Transform::Euler, &Transform::SetRotation);
}

Tween RotateLocal(TweenTarget target, Vec3 euler, float seconds)
{
    return Turn(target.object, euler, seconds, &Transform::LocalEuler, &Transform::SetLocalRotation);
}

Tween RotateBy(TweenTarget target, Vec3 degrees, float seconds)
{
    // Blends the angles from zero and applies them on top of the rotation found at the first
    // write, so 720 degrees makes two full turns. `start` lives in the closure, which the task
    // keeps, and so stays the same through all loops.
    auto write = [&object = target.object, start = std::optional<Quat>()](Vec3 from, Vec3 to, float progress) mutable {
        if (!start)
            start = object.LocalRotation();
        object.SetLocalRotation(*start * FromEuler(Lerp(from, to, progress)));
    };
    return Drive(
        target.object, degrees, seconds, [] { return Vec3(0); }, write);
}

Tween Fade(Graphic& graphic, float alpha, float seconds)
{
    return BlendField(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds)
{
    return BlendField(group, group.alpha, alpha, seconds);
}

// Blends alpha too, so a Fade running on the same graphic writes to the same component.
Tween Tint(Graphic& graphic, Color to, float seconds)
{
    return BlendField(graphic, graphic.color, to, seconds);
}

Tween Fill(Image& image, float to, float seconds)
{
    return BlendField(image, image.fill, to, seconds);
}

Tween FadeVolume(AudioSource& source, float to, float seconds)
{
    return BlendField(source, source.volume, to, seconds);
}

Tween Shake(TweenTarget target, Vec3 strength, float seconds, int vibrations, float randomness)
{
    SceneObject& object = target.object;
    // The swings are drawn once, when the shake is made, so every loop repeats the same path. The
    // goal is ignored; `rest` is the local position at the first Show.
    auto write = [&object, swings = Swings(strength, glm::max(vibrations, 1), randomness)](Vec3 rest, Vec3,
                                                                                           float progress) {
        // Spreads the progress over the stretches between turning points. Four vibrations make six
        // points and five stretches, so progress 0.5 gives 2.5, half way from point 2 to point 3.
        const float place = glm::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings.size() - 1);
        // At progress 1 `place` is the last index, which has no successor. Holding the swing one
        // lower blends fully onto the last point, which is rest.
        const size_t swing = glm::min(static_cast<size_t>(place), swings.size() - 2);
        object.SetLocalPosition(rest + Lerp(swings[swing], swings[swing + 1], place - static_cast<float>(swing)));
    };
    const auto read = [&object] { return object.LocalPosition(); };
    // Keeps the swings evenly spaced in time; the default ease would crowd them at the beginning.
    return Drive(object, Vec3(0), seconds, read, std::move(write)).Ease(Ease::Linear);
}

// The owner only bounds the tween's life; what changes is up to `set`.
Tween Animate(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return BlendValue(owner.object, from, to, seconds, std::move(set));
}

Tween Animate(TweenTarget owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set)
{
    return BlendValue(owner.object, from, to, seconds, std::move(set));
}

Tween Animate(TweenTarget owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set)
{
    return BlendValue(owner.object, from, to, seconds, std::move(set));
}

Tween Animate(TweenTarget owner, Color from, Color to, float seconds, std::function<void(Color)> set)
{
    return BlendValue(owner.object, from, to, seconds, std::move(set));
}

} // namespace Engine
