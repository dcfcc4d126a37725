#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerMove.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Layers.h"

namespace KillVirus {

using namespace Engine;

namespace {

constexpr Box kShipBox{{-4.8f, -8}, {4.8f, 9}};

template <int kButton>
void PollKey(Key key)
{
    if (Input::KeyPressed(key))
        Tool::EventManager::TriggerEvent(ClickEvent<kButton, true>{});
    if (Input::KeyReleased(key))
        Tool::EventManager::TriggerEvent(ClickEvent<kButton, false>{});
}

} // namespace

void VirusPlayerMove::Bind(Fields& fields)
{
    fields("xmoveSpeed", xmoveSpeed);
    fields("ymoveSpeed", ymoveSpeed);
}

void VirusPlayerMove::OnAwake()
{
    _isLeft = _isRight = _isUp = _isDown = _isSlowDown = false;
    _multiplier = 1;
    MoveDirection = kRight;
}

void VirusPlayerMove::OnUpdate()
{
    constexpr float kSlowMultiplier = 0.4f;
    constexpr float kMultiplierRate = 10;
    if (!IsControl)
        return;
    _multiplier = MoveTowards(_multiplier, _isSlowDown ? kSlowMultiplier : 1, kMultiplierRate * Time::Delta());
    Drag();
}

void VirusPlayerMove::Drag()
{
    constexpr float kFollowRate = 10; // of the way to the finger, a second
    const Vec2 finger = Camera::Main().ScreenToWorld(Input::PointerPosition());
    if (Input::PointerPressed() && Physics::OverlapPoint(finger, LayerMask::Of(kPlayerLayer)))
        _isTouchOn = true;
    if (Input::PointerReleased())
        _isTouchOn = false;

    Vec2 position = Object().Position();
    if (_isTouchOn && Input::PointerHeld())
        position = Lerp(position, finger, glm::min(kFollowRate * _multiplier * Time::Delta(), 1.0f));
    PlaceInBox(position);
}

void VirusPlayerMove::PlaceInBox(Vec2 position)
{
    Object().SetPosition({glm::clamp(position, kShipBox.min, kShipBox.max), 0});
}

void VirusPlayerMove::PollKeys()
{
    PollKey<1>(Key::Left);
    PollKey<2>(Key::Right);
    PollKey<3>(Key::Up);
    PollKey<4>(Key::Down);
}

void VirusPlayerMove::KeyMove()
{
    constexpr float kLeastMove = 0.01f;
    const Vec3 before = Object().Position();
    const Vec2 step = Vec2(xmoveSpeed, ymoveSpeed) * Time::Delta() * _multiplier;
    PlaceInBox(Vec2(before) + step * Vec2(_isRight, _isUp));
    PlaceInBox(Vec2(Object().Position()) - step * Vec2(_isLeft, _isDown));

    const Vec3 moved = Object().Position() - before;
    if (glm::abs(moved.x) > kLeastMove || glm::abs(moved.y) > kLeastMove)
        MoveDirection = moved;
}

} // namespace KillVirus
