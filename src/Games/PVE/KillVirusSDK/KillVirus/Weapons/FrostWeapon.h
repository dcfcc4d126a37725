#pragma once

#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

namespace KillVirus::ViceBullet {

/// A heavy shot whose blast hurts and slows every virus near the first that it touches.
class ViceBullet7 final : public SideBullet {
public:
    void Bind(Engine::Fields& fields) override;

    void CalculateDamage();

private:
    void Tick() override;
    void Touched(BaseVirus& virus) override;

    float _attackRadius = 0;
};

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

/// Swings its wings, lets a heavy shot go from between them, and swings them back.
class VirusVice7Weapon final : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi() override { m_Clock.Reset(); }
    void OnUpdate() override;

    void Emit();

private:
    Engine::Tween SwingWings(float degrees);
    void Fire();
    void ShowEffects(bool shown);

    Engine::Ref<Engine::SceneObject> _lefWing, _righWing, _shootPos, _leftEffect, _rightEffect;
    float _shootDuration = 1;
    ShotClock m_Clock;
};

} // namespace KillVirus::ViceWeapon
