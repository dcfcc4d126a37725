/*
 * Works out what a clip shows at a given time and writes it into a pose. `Clip::Show` hands the
 * time to the clip's own track and then to the further ones; each finds its object, and a `Moment`
 * turns the time into a place among the keys of a list. Most lists blend two neighbouring keys,
 * while sprites and the active state hold one key at a time. `Check` has to pass before `Show`,
 * because the search for a key relies on sorted times and fitting counts.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/UI/Image.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

using Property = Pose::Property;

/// Reads a track's lists at one moment.
struct Moment {
    /// The number of the last key passed, plus the share of the way to the next; `spread` at the end of even keys.
    float Place(size_t keyCount, size_t spread) const
    {
        const std::vector<float>& times = track.times;
        if (times.size() == keyCount) {
            // The key found lies strictly after `time` and the one before it does not, so the
            // division below never meets 0, even if two keys share a time. With the times 0, 1 and
            // 3, time 2 gives 1 + (2 - 1) / (3 - 1) = 1.5, halfway from the second key to the
            // third.
            const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
            if (next == 0 || next == keyCount)
                return next == 0 ? 0 : static_cast<float>(keyCount - 1);
            return static_cast<float>(next - 1) + (time - times[next - 1]) / (times[next] - times[next - 1]);
        }
        // Without a time per key, the keys share the span between two given times, or the whole
        // clip if there are none. The end is tested first, so a span of no length never divides.
        const float begin = times.empty() ? 0 : times.front(), end = times.empty() ? clipSeconds : times.back();
        const float share = time >= end ? 1 : time <= begin ? 0 : (time - begin) / (end - begin);
        return share * static_cast<float>(spread);
    }

    template <class T>
    T Blended(const std::vector<T>& keys, T otherwise = T()) const
    {
        if (keys.empty())
            return otherwise;
        // Three keys have two gaps, hence the spread of one less than the count: halfway through
        // the span the place is 0.5 * 2 = 1, exactly the second key.
        const float place = Place(keys.size(), keys.size() - 1);
        const auto key = static_cast<size_t>(place);
        // Covers the end of the list and also a list with a single key, which has no next key to
        // blend with.
        if (key + 1 >= keys.size())
            return keys.back();
        // The ease at a number belongs to the gap that follows the key of that number. Gaps beyond
        // the list use the track's common ease.
        const Ease ease = key < track.eases.size() ? track.eases[key] : track.ease;
        return Lerp(keys[key], keys[key + 1], Eased(ease, place - static_cast<float>(key)));
    }

    /// Keys that are spread evenly each get an equal share of the time, as the pages of a flip book do.
    template <class T>
    const T& Stepped(const std::vector<T>& keys) const
    {
        // Four sprites over 2 seconds get half a second each: at 1.2 seconds the place is 0.6 * 4
        // = 2.4, which picks the third. At the very end it is 4, one past the last, hence the
        // limit. The list must not be empty.
        return keys[std::min(static_cast<size_t>(Place(keys.size(), keys.size())), keys.size() - 1)];
    }

    const Track& track;
    float time, clipSeconds;
};

void ShowPlacement(const Track& track, const Moment& now, SceneObject& object, Pose& pose)
{
    // `position` replaces the place at rest and `move` is added to it, so either works alone.
    // Starting from rest, and not from the present value, keeps the offset from piling up frame by
    // frame.
    if (!track.position.empty() || !track.move.empty()) {
        const Vec3 base = now.Blended(track.position, Vec3(pose.Rest(object, Property::Position)));
        pose.Set(object, Property::Position, {base + now.Blended(track.move), 0});
    }
    // The keys are factors: 2 on a rest scale of 0.45 shows 0.9.
    if (!track.scale.empty())
        pose.Set(object, Property::Scale, pose.Rest(object, Property::Scale) * Vec4(now.Blended(track.scale), 1, 1));
    if (!track.angle.empty() || !track.rotation.empty()) {
        // `angle` adds to the `kForward` part of `rotation`, so both lists may be used together.
        // The turn is then combined with the rotation at rest.
        const Quat turn = FromEuler(now.Blended(track.rotation) + kForward * now.Blended(track.angle));
        pose.Set(object, Property::Rotation, ToVector(ToRotation(pose.Rest(object, Property::Rotation)) * turn));
    }
}

void ShowLook(const Track& track, const Moment& now, SceneObject& object, Pose& pose)
{
    if (!track.color.empty())
        pose.Set(object, Property::Color, ToVector(now.Blended(track.color)));
    if (!track.alpha.empty())
        pose.Set(object, Property::Alpha, Vec4(now.Blended(track.alpha)));
    if (!track.fill.empty())
        pose.Set(object, Property::Fill, Vec4(now.Blended(track.fill)));
    if (!track.sprite.empty())
        pose.SetSprite(object, now.Stepped(track.sprite));
}

} // namespace

void Track::Bind(Fields& fields)
{
    fields("target", target);
    fields("times", times);
    fields("ease", ease);
    fields("eases", eases);
    fields("position", position);
    fields("move", move);
    fields("scale", scale);
    fields("angle", angle);
    fields("rotation", rotation);
    fields("color", color);
    fields("alpha", alpha);
    fields("fill", fill);
    fields("sprite", sprite);
    fields("active", active);
}

void Track::Check(SceneObject& owner) const
{
    if (!std::is_sorted(times.begin(), times.end()))
        throw std::invalid_argument("the times of a track must not fall");
    // Three keys pass with three times, with two as begin and end, or with none, but not with
    // four. Empty lists are not counted.
    for (const size_t keys : KeyCounts()) {
        if (keys > 0 && keys != times.size() && !times.empty() && times.size() != 2)
            throw std::invalid_argument("a track needs a time for each key, or two times, or none");
    }
    // The components found below are not used; the lookups serve to show early that the object can
    // take the keys. A target that is absent is passed over, as in `Show`.
    SceneObject* object = target ? target->Get() : &owner;
    if (object && !color.empty())
        object->Get<Graphic>();
    if (object && !fill.empty())
        object->Get<Image>();
    if (object && !sprite.empty())
        Pose::SpriteOf(*object);
}

void Track::Show(SceneObject& owner, Pose& pose, float time, float clipSeconds) const
{
    SceneObject* object = target ? target->Get() : &owner;
    if (!object)
        return;
    const Moment now{*this, time, clipSeconds};
    ShowPlacement(*this, now, *object, pose);
    ShowLook(*this, now, *object, pose);
    if (active.empty())
        return;
    // A player that hides itself goes back to rest, which must not show it again.
    if (owner.IsWithin(*object))
        object->SetActive(now.Stepped(active).on);
    else
        pose.Set(*object, Property::Active, Vec4(now.Stepped(active).on));
}

template <class Visitor>
void Clip::ForEachTrack(Visitor visit) const
{
    visit(m_Track);
    for (const Track& track : m_Tracks)
        visit(track);
}

void Clip::Bind(Fields& fields)
{
    fields("seconds", m_Seconds);
    fields("loop", m_Loop);
    // The first track's fields lie beside the clip's own, so a clip with one track needs no
    // `tracks` list.
    m_Track.Bind(fields);
    fields("tracks", m_Tracks);
}

void Clip::Check(SceneObject& owner) const
{
    if (Duration() <= 0)
        throw std::invalid_argument("a clip must last more than 0 seconds");
    ForEachTrack([&](const Track& track) { track.Check(owner); });
}

void Clip::Show(SceneObject& owner, Pose& pose, float time) const
{
    const float seconds = Duration();
    ForEachTrack([&](const Track& track) {
        // Tested anew for each track, because an earlier one may have just hidden the owner. The
        // tracks after it must not disturb the rest to which it has returned.
        if (owner.IsActiveInScene())
            track.Show(owner, pose, time, seconds);
    });
}

float Clip::Duration() const
{
    float last = 0;
    ForEachTrack([&](const Track& track) { last = std::max(last, track.times.empty() ? 0 : track.times.back()); });
    // Tracks that end at 0.5 and 2 seconds make a clip of 2, unless `seconds` is authored. Without
    // any time above 0 it lasts 1 second.
    return m_Seconds.value_or(last > 0 ? last : 1);
}

size_t Clip::PropertyCount() const
{
    // Counts the lists that have keys, not the keys: a list of five adds 1.
    size_t count = 0;
    ForEachTrack([&](const Track& track) {
        for (const size_t keys : track.KeyCounts())
            count += keys > 0;
    });
    return count;
}

} // namespace Engine
