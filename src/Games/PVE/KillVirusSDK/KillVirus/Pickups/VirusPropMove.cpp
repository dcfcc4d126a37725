#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPropMove.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

using namespace Engine;

void VirusPropMove::Bind(Fields& fields)
{
    fields("_speed", _speed);
    fields("_radius", _radius);
    fields("_borderRadius", _borderRadius);
}

void VirusPropMove::Initi()
{
    _moveDir = Rotated(Vec2(kRight), Random::Float(0, 360));
}

void VirusPropMove::Tick()
{
    using namespace VirusTool;
    Vec3 next = Object().Position() + Vec3(_moveDir * _speed * Time::Delta(), 0);
    if (next.x - _radius < LeftX) {
        next.x = LeftX + _radius;
        _moveDir.x = glm::abs(_moveDir.x);
    } else if (next.x + _radius >= RightX) {
        next.x = RightX - _radius;
        _moveDir.x = -glm::abs(_moveDir.x);
    } else if (next.y + _radius > TopY && _moveDir.y > 0) {
        next.y = TopY - _radius;
        _moveDir.y = -_moveDir.y;
    } else if (next.y <= BottomY - _borderRadius) {
        ScenePropMrg::Instance().Retire(Object());
    }
    Object().SetPosition(next);
}

} // namespace KillVirus
