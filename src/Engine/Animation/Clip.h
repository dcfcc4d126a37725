#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

/// Key frames for one object. Each list holds the keys of one property, and an empty one leaves it alone.
struct Track {
    /// A bool that a vector holds as such.
    struct Switch {
        bool on = false;
    };

    void Bind(Fields& fields);
    /// Throws if the keys do not fit the times, or the target lacks what they change.
    void Check(SceneObject& owner) const;
    void Show(SceneObject& owner, Pose& pose, float time, float clipSeconds) const;
    /// The number of keys in each list.
    auto KeyCounts() const
    {
        return std::array{position.size(), move.size(),  scale.size(), angle.size(),  rotation.size(),
                          color.size(),    alpha.size(), fill.size(),  sprite.size(), active.size()};
    }

    std::optional<Ref<SceneObject>> target; // the player's own object if none is named
    /// Seconds: one for each key, or just a beginning and an end. Without any, the keys spread over the whole clip.
    std::vector<float> times;
    Ease ease = Ease::InOutSine;
    std::vector<Ease> eases; // from each key to the next, as far as they go

    std::vector<Vec3> position;
    std::vector<Vec3> move;     // added to the rest position
    std::vector<Vec2> scale;    // times the rest scale
    std::vector<float> angle;   // about z, added to the rest rotation
    std::vector<Vec3> rotation; // likewise about all axes
    std::vector<Color> color;
    std::vector<float> alpha, fill;
    std::vector<SpritePtr> sprite;
    std::vector<Switch> active;
};

template <>
inline void Fields::Visit(Track::Switch& value)
{
    Visit(value.on);
}

/// An animation: tracks that play together.
class Clip {
public:
    void Bind(Fields& fields);
    void Check(SceneObject& owner) const;
    /// Stops short if that deactivates `owner`.
    void Show(SceneObject& owner, Pose& pose, float time) const;

    /// As authored; else up to the last time of any track; else 1.
    float Duration() const;
    bool Loops() const { return m_Loop; }
    size_t PropertyCount() const;

private:
    template <class Visitor>
    void ForEachTrack(Visitor visit) const;

    std::optional<float> m_Seconds;
    bool m_Loop = false;
    Track m_Track; // its fields stand among the clip's own, which keeps a simple clip to one line
    std::vector<Track> m_Tracks;
};

} // namespace Engine
