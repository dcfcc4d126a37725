/*
 * Keeps the live cameras in the order they became live, and converts between world and screen.
 * Both directions use Zoom and the screen's centre, and must change together to stay inverse to
 * each other.
 */
#include "Engine/Drawing/Camera.h"

#include "Engine/Os/Device.h"

namespace Engine {
namespace {

std::vector<Camera*> g_LiveCameras;

} // namespace

Camera* Camera::FindMain()
{
    return g_LiveCameras.empty() ? nullptr : g_LiveCameras.back();
}

Camera& Camera::Main()
{
    return *Ref<Camera>(FindMain());
}

void Camera::Bind(Fields& fields)
{
    fields("view", view);
    fields("background", background);
}

void Camera::Activated()
{
    g_LiveCameras.push_back(this);
}

void Camera::Deactivated()
{
    std::erase(g_LiveCameras, this);
}

float Camera::Zoom() const
{
    const Vec2 zoom = Screen::Size() / view;
    // The smaller ratio keeps the whole view visible: 1920 x 1080 over 10.8 x 19.2 gives 56.25,
    // not 177.8.
    return glm::min(zoom.x, zoom.y);
}

Affine Camera::WorldToScreenMatrix() const
{
    const glm::mat3 axes =
        glm::transpose(glm::mat3(Object().Right() * Zoom(), Object().Up() * Zoom(), Object().Forward()));
    // The transpose makes rows of the axes, so each coordinate is a dot product.
    return {axes[0], axes[1], axes[2], Vec3(Screen::Size() / 2.0f, 0) - axes * Object().Position()};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const
{
    return Object().Position() + Object().Rotation() * Vec3((pixel - Screen::Size() / 2.0f) / Zoom(), depth);
}

} // namespace Engine
