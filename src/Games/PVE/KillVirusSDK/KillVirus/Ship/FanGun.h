#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"

namespace KillVirus {

/// Fires the player's volley ten times a second: a bullet for each lane, and the lanes centred on the muzzle.
class FanGun : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_shootPos", _shootPos); }

    /// Sets its pace and the width of its lanes.
    void OnAwake();
    void OnUpdate();
    void Shoot();
    /// The bullet spreads from `position` to the lane at `laneX` if `isSector` is set.
    void SpawnBullet(Engine::Vec3 position, Engine::Quat rotation, float laneX, bool isSector);

    bool IsStartShoot = false;

private:
    virtual std::string_view BulletName() const { return "BulletBlue"; }

    Engine::Ref<Engine::SceneObject> _shootPos;
    float _shootDuration = 0;
    float _interval = 0; // between lanes
    ShotClock m_Clock;
};

/// The ship's main gun, whose bullets show the pickups that are running.
class VirusPlayerShoot final : public FanGun {
    std::string_view BulletName() const override;
};

} // namespace KillVirus
