/*
 * Moves a pickup in a straight line at a steady speed, turns it at the edges and retires it once
 * it has left through the bottom.
 */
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
    _moveDir = Rotated(kRight, Random::Float(0, 360));
}

void VirusPropMove::Tick()
{
    using namespace VirusTool;
    Vec3 next = Object().Position() + _moveDir * _speed * Time::Delta();
    // The bounce has to be worked out on every frame, so it stands left of the &&. A frame that
    // touches an edge never counts as lost, however low the pickup is.
    const bool isLost = BounceOffEdges(next, _moveDir, _radius) == Edge::None && next.y <= BottomY - _borderRadius;
    Object().SetPosition(next);
    if (isLost)
        ScenePropMrg::Instance().Retire(Object());
}

} // namespace KillVirus
