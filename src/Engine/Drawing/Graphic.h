#pragma once

#include "Engine/Content/Fields.h"
#include "Engine/Drawing/Sprite.h"

namespace Engine {

class Painter;

enum class Material { Normal, Additive, Grey };

/// A component that shows something. Its public fields are read at each drawing, so they are simply assigned.
///
/// In the world, graphics are sorted by `order`, then from far to near, then as they stand in the tree. Under a
/// Canvas or a SortingGroup they are sorted by `order` and the tree alone, and take that one's place as a whole.
/// Any graphic may stand anywhere: particles in a canvas, a text in the world.
class Graphic : public Component {
public:
    void Bind(Fields& fields) override
    {
        fields("color", color);
        fields("order", order);
        fields("material", material);
    }

    virtual void Draw(Painter& painter) = 0;
    /// What it covers in its object's space; a point if it has no fixed extent.
    virtual Box Bounds() const { return {}; }
    /// The picture that it shows, if it is that simple.
    virtual const Sprite* ShownSprite() const { return nullptr; }
    /// Whether the pointer stops at its bounds instead of reaching the UI behind it.
    virtual bool BlocksPointer() const { return false; }

    Color color = kWhite;
    int order = 0;
    Material material = Material::Normal;

private:
    void Enlist(DrawList& list) final;
};

} // namespace Engine
