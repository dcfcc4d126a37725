#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/Drone.h"

namespace KillVirus::ViceWeapon {

/// Charges four docked drones light by light, sends them out together, and charges again when all are home.
class DroneWeapon : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) final;
    /// Docks all drones at once, wherever they are.
    void Initi() final;
    void ReIniti() final;
    void OnUpdate() final;

    /// Does nothing while the weapon is hidden.
    void BackToDock(Drone& canon);

protected:
    static constexpr int kDrones = 4;

    std::array<Engine::Ref<Drone>, kDrones> _miniCanons;
    // The ready points and the docks lie in the space of the wings.
    std::array<Engine::Ref<Engine::SceneObject>, kDrones> readyPoss;

private:
    /// Picks a target and starts the attack.
    virtual void SeekVirus() = 0;
    virtual void AllDocked() {}

    void Launch();
    static Engine::Routine DelayCall(float duration, std::function<void()> callAction);
    Engine::Routine CanonBackToDock(int index);
    Engine::SceneObject& WingOf(int index) const { return index < kDrones / 2 ? _leftWing : _rightWing; }

    std::array<Engine::Ref<Engine::SceneObject>, kDrones> _dockPoss;
    Engine::Ref<Engine::SceneObject> _leftWing, _rightWing;
    float _chargeEnergyDuration = 1; // for one light
    ShotClock m_Clock;
    int _miniIndex = 0;         // the drone that is being charged
    int _curPiece = -1;         // its last light that is on
    bool _isEnergyFull = false; // the drones are out
    int _backCount = 0;
};

class VirusVice5Weapon final : public DroneWeapon {
    void SeekVirus() override;
};

class VirusVice6Weapon final : public DroneWeapon {
    void SeekVirus() override;
    void AllDocked() override { Initi(); }
};

} // namespace KillVirus::ViceWeapon
