#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {

/// An orthographic camera that looks along its object's z axis. It may be tilted.
class Camera final : public Component {
public:
    /// The camera that became live last, through which the world is drawn.
    static Camera* FindMain();
    /// Throws if there is none.
    static Camera& Main();

    void Bind(Fields& fields) override;

    /// Screen pixels to the world unit.
    float Zoom() const;

    /// To screen pixels from the lower left corner, and the depth in units.
    Affine WorldToScreenMatrix() const;
    Vec3 WorldToScreen(Vec3 point) const { return WorldToScreenMatrix() * Vec4(point, 1); }
    /// The point under that pixel, `depth` units before the camera.
    Vec3 ScreenToWorld(Vec2 pixel, float depth = 0) const;
    Ray ScreenToRay(Vec2 pixel) const { return {ScreenToWorld(pixel), Object().Forward()}; }

    /// The area, in units, that is always seen whole and centred.
    Vec2 view{10.8f, 19.2f};
    Color background = Color::Hex(0x12143a);

private:
    void Activated() override;
    void Deactivated() override;
};

} // namespace Engine
