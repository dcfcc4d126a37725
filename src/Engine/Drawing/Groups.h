#pragma once

#include "Engine/Content/Fields.h"

// Components that change how everything on and below their object is drawn.
namespace Engine {

/// Fades what is below it as one, in a canvas or in the world.
class CanvasGroup final : public Component {
public:
    void Bind(Fields& fields) override
    {
        fields("alpha", alpha);
        fields("blocksPointer", blocksPointer);
    }

    float alpha = 1;
    /// If false, the pointer passes through all of it.
    bool blocksPointer = true;

private:
    void Enlist(DrawList& list) override;
};

/// Keeps the parts of a figure together, so that another figure is wholly before it or wholly behind.
class SortingGroup final : public Component {
public:
    void Bind(Fields& fields) override { fields("order", order); }

    int order = 0;

private:
    void Enlist(DrawList& list) override;
};

} // namespace Engine
