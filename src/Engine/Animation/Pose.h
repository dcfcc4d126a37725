#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {

/// What an animation has changed, and how each thing was at rest. A value that other code sets meanwhile becomes the
/// new rest, axis by axis, so an animated object can still be placed and sized.
class Pose {
public:
    /// `Position` is the anchored one for a rectangle. `Alpha` is that of a CanvasGroup, which is added if need be.
    enum class Property { Position, Scale, Rotation, Color, Alpha, Fill, Active, Sprite };

    Vec4 Rest(SceneObject& object, Property property) { return Hold(object, property).rest; }
    void Set(SceneObject& object, Property property, Vec4 value);
    void SetSprite(SceneObject& object, const SpritePtr& sprite);
    /// Puts everything back to rest.
    void Restore();

    void Reserve(size_t properties) { m_Held.reserve(properties); }
    /// The picture of its Image or SpriteRenderer; throws if it has neither.
    static SpritePtr& SpriteOf(SceneObject& object);

private:
    struct Held {
        void AdoptOutsideChanges();

        Ref<SceneObject> object;
        Property property;
        Vec4 rest, shown;
        SpritePtr restSprite;
    };

    Held& Hold(SceneObject& object, Property property);

    std::vector<Held> m_Held;
};

inline Vec4 ToVector(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat ToRotation(Vec4 parts)
{
    return {parts.w, parts.x, parts.y, parts.z};
}

} // namespace Engine
