/*
 * Makes the camera follow the bird along x, and scrolls the backdrop layers by how far the camera
 * has come.
 */
#include "Games/PVE/Flitwing/View.h"

#include "Engine/Core/Log.h"
#include "Engine/Drawing/Camera.h"

namespace Flitwing {

void CameraController::StopMove()
{
    Log::Info("接收到消息");
}

void CameraController::Tick()
{
    constexpr float kLead = 2.5f;
    Object().SetPosition({bird->Position().x + kLead, 0, Object().Position().z});
}

void Parallax::Bind(Fields& fields)
{
    fields("picture", m_Picture);
    fields("pace", m_Pace);
}

void Parallax::LateTick()
{
    const float way = Camera::Main().Object().Position().x - Object().Position().x;
    const float width = m_Picture->sprite->Size().x / kPixelsPerUnit;
    SceneObject& picture = m_Picture->Object();
    picture.SetLocalPosition({way, picture.LocalPosition().y, 0});
    // The whole part is dropped because the picture repeats: 12 units of way at pace 0.5 over a
    // width of 8 give 0.75.
    m_Picture->uvOffset.x = glm::fract(way * m_Pace / width);
}

} // namespace Flitwing
