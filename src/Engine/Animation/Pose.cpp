/*
 * Remembers, for an object and a property, the value at rest and the value last shown. Hold finds
 * or makes that record, and first compares the object with what was last shown: a difference
 * counts as a change by other code and moves the rest. Set then records and writes the new value,
 * and Restore writes the rests back.
 */
#include "Engine/Animation/Pose.h"

#include "Engine/Drawing/Groups.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

using Property = Pose::Property;

Vec4 Read(SceneObject& object, Property property)
{
    switch (property) {
    case Property::Position:
        if (object.HasRect())
            return {object.Rect().AnchoredPosition(), object.LocalPosition().z, 0};
        return {object.LocalPosition(), 0};
    case Property::Scale: return {object.LocalScale(), 0};
    case Property::Rotation: return ToVector(object.LocalRotation());
    case Property::Color: return ToVector(object.Get<Graphic>().color);
    case Property::Alpha: return Vec4(object.GetOrAdd<CanvasGroup>().alpha);
    case Property::Fill: return Vec4(object.Get<Image>().fill);
    case Property::Active: return Vec4(object.IsActive());
    case Property::Sprite: break;
    }
    return {};
}

void Write(SceneObject& object, Property property, Vec4 value)
{
    switch (property) {
    case Property::Position:
        // Needed for a rectangle too, since it carries z; the anchored position then settles x and
        // y.
        object.SetLocalPosition(value);
        if (object.HasRect())
            object.Rect().SetAnchoredPosition(value);
        break;
    case Property::Scale: object.SetLocalScale(Vec3(value)); break;
    case Property::Rotation: object.SetLocalRotation(ToRotation(value)); break;
    case Property::Color: object.Get<Graphic>().color = ToColor(value); break;
    case Property::Alpha: object.Get<CanvasGroup>().alpha = value.x; break;
    case Property::Fill: object.Get<Image>().fill = value.x; break;
    case Property::Active: object.SetActive(value.x != 0); break;
    case Property::Sprite: break;
    }
}

} // namespace

SpritePtr& Pose::SpriteOf(SceneObject& object)
{
    Image* image = object.Find<Image>();
    return image ? image->sprite : object.Get<SpriteRenderer>().sprite;
}

void Pose::Held::AdoptOutsideChanges()
{
    constexpr float kRoundingNoise = 1e-3f; // an anchored position does not read back exactly
    const Vec4 present = Read(object, property);
    const glm::bvec4 changed = glm::greaterThan(glm::abs(present - shown), Vec4(kRoundingNoise));
    // With rest (0, 0, 0), shown (5, 2, 0) and present (5, 9, 0), only y has changed, so rest
    // becomes (0, 9, 0). A rotation is taken whole, as mixing the parts of two quaternions would
    // give neither rotation.
    rest = glm::mix(rest, present, property == Property::Rotation ? glm::bvec4(glm::any(changed)) : changed);
    shown = present;
}

Pose::Held& Pose::Hold(SceneObject& object, Property property)
{
    for (Held& held : m_Held) {
        if (held.property == property && held.object == &object) {
            held.AdoptOutsideChanges();
            return held;
        }
    }
    const Vec4 rest = Read(object, property);
    m_Held.push_back({object, property, rest, rest, property == Property::Sprite ? SpriteOf(object) : nullptr});
    // The reference lasts only until the list changes, as the next Hold may make it grow.
    return m_Held.back();
}

void Pose::Set(SceneObject& object, Property property, Vec4 value)
{
    // Recorded before the write, which may switch the object and run hooks that change the list or
    // compare against the shown value.
    Hold(object, property).shown = value;
    Write(object, property, value);
}

void Pose::SetSprite(SceneObject& object, const SpritePtr& sprite)
{
    Hold(object, Property::Sprite);
    SpriteOf(object) = sprite;
}

void Pose::Restore()
{
    // One by one, since switching an object runs hooks that may come back here.
    while (!m_Held.empty()) {
        Held held = std::move(m_Held.back());
        m_Held.pop_back();
        if (!held.object)
            continue;
        // For a sprite, Read gives zeros and Write does nothing, so the steps below leave the
        // picture alone.
        if (held.property == Property::Sprite)
            SpriteOf(held.object) = held.restSprite;
        held.AdoptOutsideChanges();
        Write(held.object, held.property, held.rest);
    }
}

} // namespace Engine
