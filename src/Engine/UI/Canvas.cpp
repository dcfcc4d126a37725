/*
 * Sizes and places root canvases to fill the screen, and converts between an object's space and
 * screen pixels. Fit runs on creation, at each LateTick and again in Enlist, just before the group
 * is opened for drawing. The conversions look for the outermost canvas, because its mode decides
 * whether the main camera takes part.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Drawing/DrawList.h"
#include "Engine/Os/Device.h"

namespace Engine {
namespace {

// Asks the parents first, so the canvas nearest the root wins over the object's own.
const Canvas* OutermostCanvas(const SceneObject& object)
{
    const Canvas* outer = object.Parent() ? OutermostCanvas(*object.Parent()) : nullptr;
    return outer ? outer : object.Find<Canvas>();
}

} // namespace

void Canvas::Bind(Fields& fields)
{
    fields("mode", mode);
    fields("order", order);
    fields("reference", reference);
    fields("camera", camera);
    fields("distance", distance);
}

bool Canvas::IsNested() const
{
    return OutermostCanvas(Object()) != this;
}

void Canvas::Fit()
{
    if (mode == CanvasMode::World || IsNested())
        return;

    const Vec2 screen = Screen::Size();
    // The smaller ratio leaves room to spare on the other axis: with a 1080 x 1920 reference, a
    // 1080 x 2400 screen gives scale 1 and a size of 1080 x 2400.
    float scale = glm::min(screen.x / reference.x, screen.y / reference.y);
    const Vec2 size = screen / scale;
    Vec3 position(screen / 2.0f, 0);
    Quat rotation = kNoRotation;
    if (mode == CanvasMode::Camera) {
        const Camera& eye = camera ? *camera : Camera::Main();
        position = eye.ScreenToWorld(screen / 2.0f, distance);
        rotation = eye.Object().Rotation();
        // Undoes the camera's zoom, so that the canvas still just fills the view.
        scale /= eye.Zoom();
    }

    // Setting a pose makes all that lies below work its own out again.
    SceneObject& object = Object();
    object.Rect().SetSizeDelta(size);
    // Compared first, since this runs several times a frame and is mostly unchanged.
    if (object.Position() != position || object.Rotation() != rotation || object.LocalScale() != Vec3(scale)) {
        object.SetPosition(position);
        object.SetRotation(rotation);
        object.SetLocalScale(scale);
    }
}

void Canvas::Enlist(DrawList& list)
{
    Fit(); // its camera may have moved since its LateTick
    if (mode == CanvasMode::Screen && !IsNested())
        list.EditScope().group.overScreen = true;
    list.BeginGroup(Object(), order);
}

Affine LocalToScreen(const SceneObject& object)
{
    const Canvas* canvas = OutermostCanvas(object);
    if ((canvas && canvas->mode == CanvasMode::Screen) || !Camera::FindMain())
        return object.LocalToWorld();
    return Compose(Camera::Main().WorldToScreenMatrix(), object.LocalToWorld());
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 pixel)
{
    // A transform that cannot be undone yields the origin.
    return Untransformed(LocalToScreen(object), pixel).value_or(Vec2(0));
}

Box ScreenBounds(const SceneObject& object)
{
    const Graphic* graphic = object.Find<Graphic>();
    const Box bounds = object.HasRect() ? object.FindRect()->Bounds() : graphic ? graphic->Bounds() : Box{};
    return Transformed(LocalToScreen(object), bounds);
}

} // namespace Engine
