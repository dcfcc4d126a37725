#pragma once

#include "Engine/Drawing/Graphic.h"

namespace Engine {

/// A band through points that faces the viewer. It is smooth with round ends, unless it has a picture, which is
/// stretched along it.
class LineRenderer final : public Graphic {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::vector<Vec3> points;
    bool worldSpace = false;
    float width = 0.1f;
    Color startColor = kWhite, endColor = kWhite;
    SpritePtr sprite;

private:
    void Created() override;

    SpritePtr m_Disc;
};

} // namespace Engine
