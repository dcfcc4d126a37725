/*
 * Fires rows of bullets at a fixed pace. The owner calls OnAwake first, since pace and lane width
 * are zero until then, and OnUpdate on every frame. All bullets of a volley leave from the muzzle
 * and are told which lane to spread to, while their number and power are read from the player's
 * data at each shot.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/FanGun.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/MainBullet.h"

namespace KillVirus {

using namespace Engine;

void FanGun::OnAwake()
{
    _shootDuration = 0.1f;
    _interval = 0.35f;
}

void FanGun::OnUpdate()
{
    // The clock is stepped only while the gun is firing, so it stands still during a pause.
    if (IsStartShoot && m_Clock.Step(_shootDuration))
        Shoot();
}

void FanGun::Shoot()
{
    const int lanes = VirusPlayerDataAdapter::GetShootNum();
    const Vec3 muzzle = _shootPos->Position();
    // Four lanes around x = 0 begin at 0 - 0.35 * 3 / 2 = -0.525 and go on to -0.175, 0.175 and
    // 0.525; a single lane lies on the muzzle.
    const float firstLane = muzzle.x - _interval * (lanes - 1) / 2;
    for (int lane = 0; lane < lanes; ++lane)
        SpawnBullet(muzzle, kNoRotation, firstLane + _interval * lane, /*isSector=*/true);
}

void FanGun::SpawnBullet(Vec3 position, Quat rotation, float laneX, bool isSector)
{
    // If the pool gives no bullet, that lane is left out of the volley.
    if (SceneObject* bullet = BulletPools::Instance().Spawn(BulletName(), position)) {
        bullet->SetRotation(rotation);
        bullet->Get<VirusPlayerBulletMove>().InitiDir(laneX, isSector);
        bullet->Get<VirusBulletDamage>().Initi(VirusPlayerDataAdapter::GetShootPower());
    }
}

std::string_view VirusPlayerShoot::BulletName() const
{
    const bool power = VirusPlayerDataAdapter::GetPower();
    if (VirusPlayerDataAdapter::GetShootCoin())
        return power ? "BulletCoinPower" : "BulletCoin";
    return power ? "BulletPower" : "BulletBlue";
}

} // namespace KillVirus
