#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

namespace Engine {
class AudioSource;
}

namespace KillVirus {

class BaseVirus;
class BaseVirusViceWeapon;
class UIVirusPlayerView;
class VirusPlayerMove;
class VirusPlayerPropCheck;
class VirusPlayerShoot;
class VirusPlayerShootEffect;

/// The player's ship. It drives its gun, its movement and its side weapon, and ends the play when a virus touches it.
class VirusPlayer final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Also resets the movement and restarts the side weapon's cycle.
    void SetPlayerState(bool isShoot, bool isControl);
    /// Flashes the upgrade effect.
    void Upgrade();
    /// Mounts a side weapon. The earlier ones stay on the ship, but no longer fire.
    void InitiViceWeapon(int index);
    /// Makes it invincible for as long as its shield shows.
    void Revive();

    // Slowing viruses and the pickup share one slow-down state: whichever ends first ends it.
    void AddDecelerate(BaseVirus& baseVirus);
    void RemoveDecelerate(BaseVirus& baseVirus);
    void Decelerate();
    void Recover();

    // The icons of the running pickups.
    void AddPropItem(VirusPropEnum propEnum);
    void RemovePropItem(VirusPropEnum propEnum);
    void UpdatePropItem(VirusPropEnum propEnum, float curTime, float totalTime);

    /// Where a slowing virus's line ends.
    Engine::SceneObject& SlowTransform() const { return *_slowTransform; }
    /// Null while it has only its plain wings.
    BaseVirusViceWeapon* CurViceWeapon() const { return _curViceWeapon.Get(); }
    VirusPlayerMove& Mover() const { return *_playerMove; }

    bool Invincible = false;

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void TriggerEntered(Engine::Collider& other) override;
    void ChangeWings();

    Engine::Ref<VirusPlayerShoot> _playerShoot;
    Engine::Ref<VirusPlayerMove> _playerMove;
    Engine::Ref<UIVirusPlayerView> _playerView;
    Engine::Ref<VirusPlayerShootEffect> _shootEffect;
    Engine::Ref<VirusPlayerPropCheck> _propCheck;
    Engine::Ref<Engine::AudioSource> _shootAudioSource;
    Engine::Ref<Engine::SceneObject> _slowTransform, _upgradeEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> _weaponList; // the plain wings, then the side weapons in order
    Engine::Ref<BaseVirusViceWeapon> _curViceWeapon;
    std::vector<Engine::LifeRef<BaseVirus>> _forceViruses; // those that slow it
};

} // namespace KillVirus
