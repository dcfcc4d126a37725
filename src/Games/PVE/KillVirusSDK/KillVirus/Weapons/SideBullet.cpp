/*
 * Gives the side weapons' bullets their shared movement, growth, bounds check and pool handling.
 * Subclasses call these helpers from their own ticks, and collisions reach them through `Touched`
 * only when a virus is involved.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

using namespace Engine;

SceneObject* SideBullet::Take(std::string_view name, Vec3 position)
{
    return BulletPools::Instance().Spawn(name, position);
}

void SideBullet::Mount(SceneObject& point)
{
    Object().SetParent(point, Keep::Local);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(kNoRotation);
}

void SideBullet::Advance(Vec3 direction)
{
    // The direction is not normalized here, so a vector shorter than 1 slows the bullet.
    Object().Translate(direction * _moveSpeed * Time::Delta());
}

void SideBullet::Grow(float rate, float limit)
{
    // Reads the x scale alone and writes it to x and y, so an uneven bullet becomes uniform.
    Object().SetLocalScale({Vec2(glm::min(Object().LocalScale().x + rate * Time::Delta(), limit)), 1});
}

bool SideBullet::HasLeftField() const
{
    using namespace VirusTool;
    constexpr float kMargin = 2;
    constexpr Box kField{{LeftX - kMargin, BottomY - kMargin}, {RightX + kMargin, TopY + kMargin}};
    return !kField.Contains(Object().Position());
}

void SideBullet::ReturnToPool()
{
    BulletPools::Instance().DeSpawn(Object());
}

void SideBullet::TriggerEntered(Collider& other)
{
    if (BaseVirus* virus = VirusOf(other))
        Touched(*virus);
}

} // namespace KillVirus
