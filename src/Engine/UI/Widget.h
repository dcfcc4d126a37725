#pragma once

#include "Engine/Drawing/Graphic.h"

namespace Engine {

/// A graphic that fills its object's rectangle.
class Widget : public Graphic {
public:
    void Bind(Fields& fields) override
    {
        Graphic::Bind(fields);
        fields("blocksPointer", blocksPointer);
    }

    Box Bounds() const override { return Object().Rect().Bounds(); }
    bool BlocksPointer() const override { return blocksPointer; }
    /// The size that it asks of a layout or a size fitter.
    virtual Vec2 PreferredSize() const = 0;

    /// Off by default. What belongs to a button or the like is pressed through that one's rectangle anyway.
    bool blocksPointer = false;
};

} // namespace Engine
