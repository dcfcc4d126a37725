#pragma once

#include "Engine/Drawing/Camera.h"

namespace Engine {

enum class CanvasMode {
    Screen, // over everything in the world; its objects' world positions are screen pixels
    Camera, // in the world, filling the camera's view
    World,  // wherever its object is put
};

/// The root of some UI. Unless it lies in the world it fills the screen, scaled so that it is at least `reference`
/// large. A canvas inside another only gives its objects an order of their own.
class Canvas final : public Component {
public:
    void Bind(Fields& fields) override;

    CanvasMode mode = CanvasMode::Screen;
    /// Among the screen's canvases, or else among the world's sprites.
    int order = 0;
    Vec2 reference{1080, 1920};
    Ref<Camera> camera;
    float distance = 10; // before the camera

private:
    void Created() override { Fit(); }
    void LateTick() override { Fit(); }
    void Enlist(DrawList& list) override;

    bool IsNested() const;
    void Fit();
};

/// From the object's own space to screen pixels, through the main camera unless it lies on a screen canvas.
Affine LocalToScreen(const SceneObject& object);
/// The point of the object's own plane that lies under a screen pixel.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 pixel);
/// The upright box on the screen around the object's rectangle or picture; a point if it has neither.
Box ScreenBounds(const SceneObject& object);

} // namespace Engine
