/*
 * Flies a bullet of the main gun and spends it on a hit. Two components share the bullet, and
 * either can return it to the pool: the mover when it is above its threshold, the damage part when
 * it touches a virus.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/MainBullet.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Tool/EventManager.h"

namespace KillVirus {

using namespace Engine;

void VirusPlayerBulletMove::Bind(Fields& fields)
{
    fields("_speed", _speed);
    fields("_threshold", _threshold);
}

void VirusPlayerBulletMove::InitiDir(float borderX, bool isSector)
{
    // The start is read from the present position, so the bullet has to be placed before this
    // call.
    _startX = Object().Position().x;
    _borderX = borderX;
    _isSector = isSector;
    _totalTime = 0;
}

void VirusPlayerBulletMove::Tick()
{
    constexpr float kSpreadSeconds = 0.15f;
    Vec3 position = Object().Position();
    if (_isSector) {
        // The cap makes the last step land exactly on the lane: after frames of 0.1 s the bullet
        // is two thirds of the way over, then the time is cut from 0.2 to 0.15 and x equals
        // _borderX.
        _totalTime = glm::min(_totalTime + Time::Delta(), kSpreadSeconds);
        _isSector = _totalTime < kSpreadSeconds;
        position = {Lerp(_startX, _borderX, _totalTime / kSpreadSeconds), position.y, 0};
    }
    position.y += _speed * Time::Delta();
    Object().SetPosition(position);
    if (position.y > _threshold)
        BulletPools::Instance().DeSpawn(Object());
}

void VirusBulletDamage::TriggerEntered(Collider& other)
{
    BaseVirus* virus = VirusOf(other);
    if (!virus)
        return;

    const Vec3 position = Object().Position();
    // The coin is paid for the touch, before the death test, so it doesn't depend on any damage
    // being dealt.
    if (VirusPlayerDataAdapter::GetShootCoin()) {
        Tool::EventManager::TriggerEvent(UIVirusAddLevelCoinEvent{position});
        VirusGameDataAdapter::AddLevelCoin(1);
    }
    if (!virus->IsDeath)
        virus->Injured(static_cast<float>(_damageValue), /*isEffect=*/true);
    ShowHit(position);
    BulletPools::Instance().DeSpawn(Object());
}

} // namespace KillVirus
