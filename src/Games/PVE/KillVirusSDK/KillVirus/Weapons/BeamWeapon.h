#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"

namespace KillVirus::ViceBullet {

/// A beam that strikes all above it at once and then narrows away. Between shots it has no width.
class ViceBullet3 final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Initi(float value) { _damageValue = value; }
    void Show();
    /// Hurts each virus that one of its three rays crosses, once.
    void CalculateDamage();

private:
    Engine::Routine DelayShow(float duration);
    Engine::Routine Show(float duration);
    void SetWidth(float share);

    Engine::Ref<Engine::SceneObject> leftPos, rightPos; // its edges
    float _damageValue = 0;
};

} // namespace KillVirus::ViceBullet

namespace KillVirus::ViceWeapon {

class VirusVice3Weapon final : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi() override;
    void OnUpdate() override;

private:
    void ShowMiniWings(bool shown);

    Engine::Ref<Engine::SceneObject> _lefMiniWing, _rightMiniWing;
    Engine::Ref<ViceBullet::ViceBullet3> _viceBullet3;
    float _shootDuration = 1;
    ShotClock m_Clock;
    int _num = 0; // frames since the mini wings last blinked
};

} // namespace KillVirus::ViceWeapon
