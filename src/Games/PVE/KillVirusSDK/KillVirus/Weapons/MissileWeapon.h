#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

namespace KillVirus::ViceBullet {

/// A missile that steers to its target for as long as that lives, and splashes the viruses around the one it hits.
class ViceBullet4 final : public SideBullet {
public:
    void Bind(Engine::Fields& fields) override;

    void Emit(BaseVirus* target);
    void BorderCheck();
    /// The splash, which spares `virus`.
    void CalculateDamage(Engine::LifeRef<BaseVirus> virus);
    Engine::SceneObject& Tail() const { return *_tail; }

private:
    void Tick() override;
    void Deactivated() override { _isEmit = false; }
    void Touched(BaseVirus& virus) override;

    Engine::Ref<Engine::SceneObject> _tail;
    Engine::LifeRef<BaseVirus> _target;
    Engine::Vec3 _moveDir = Engine::kUp; // shorter than 1 while it turns, so that it turns tightly
    bool _isEmit = false;
};

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

/// Launches a missile from each side in turn at the nearest virus. A side takes a while to reload.
class VirusVice4Weapon final : public BaseVirusViceWeapon {
public:
    using Missile = Engine::LifeRef<ViceBullet::ViceBullet4>;

    void Bind(Engine::Fields& fields) override;
    void Initi() override;
    void OnUpdate() override;

    static Missile SpawnBullet(Engine::SceneObject& parent);

private:
    static Engine::Routine DealyCall(float duation, std::function<void()> callAction);
    void Load(bool left);

    Engine::Ref<Engine::SceneObject> leftShootPos, rightShootPos;
    float _shootDuration = 1;
    Missile _leftBullet4, _rightBullet4; // none while that side reloads
    ShotClock m_Clock;
    bool _isleft = false; // the last turn was the left side's
};

} // namespace KillVirus::ViceWeapon
