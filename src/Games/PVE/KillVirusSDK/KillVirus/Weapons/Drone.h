#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/SideBullet.h"

namespace KillVirus {

/// Flies straight along its own up axis, and hits once.
class DroneBullet : public SideBullet {
    void Tick() final;
    void Touched(BaseVirus& virus) final;
};

class ViceBullet5 final : public DroneBullet {};
class ViceBullet6 final : public DroneBullet {};

} // namespace KillVirus

namespace KillVirus::ViceWeapon {

class DroneWeapon;

/// A drone with three charge lights and nine shots to a sortie. It flies and aims along its x axis.
class Drone : public Engine::Component {
public:
    static constexpr int kLights = 3;

    void Bind(Engine::Fields& fields) final;

    /// Binds it to its weapon and ends its sortie: lights out, wings folded.
    virtual void InitiPiece(DroneWeapon& weapon);
    void ChargeEnergy(int index) { _pieces.at(index)->SetActive(true); }
    void OpenWings();
    void TurnOffWings();

    Engine::Vec3 Facing() const { return Object().Right(); }
    void Face(Engine::Vec2 direction) { Object().SetAngle(Engine::SignedAngle(Engine::kRight, direction)); }
    /// How far it flies in this frame.
    static float FlightStep();

    /// It obeys its weapon and comes home. Cleared when the game is over.
    bool IsControl = false;

protected:
    struct Ammunition {
        std::string_view bullet;
        float leastDamage, mostDamage;
    };

    void BeginSortie(BaseVirus* target);
    /// Fires when a shot is due.
    void UpdateGun();
    /// After the last shot it goes home.
    virtual void Shoot();
    /// Takes a random virus for its target, or goes home if there is none.
    void Retarget();

    Engine::LifeRef<BaseVirus> _target;
    ShotClock m_Clock;
    bool _isFllow = false; // between `BeginSortie` and going home

private:
    virtual Ammunition Ammo() const = 0;

    void Created() final { _shootEffect->SetLocalScale(0); }
    void GoHome();
    void SetWingAngle(float degrees);

    std::array<Engine::Ref<Engine::SceneObject>, kLights> _pieces;
    Engine::Ref<Engine::SceneObject> _leftWing, _rightWing, _shootPos, _shootEffect;
    float _shootDuration = 1;
    Engine::Ref<DroneWeapon> m_Weapon;
    int _bulletCount = 0;
};

/// The hunter: it flies to a slot of its own beside its target, and fires from there.
class VirusVice5MiniCanon final : public Drone {
public:
    /// `angle` is where around the target its slot lies.
    void Initi(BaseVirus* target, float angle);

private:
    Ammunition Ammo() const override { return {"ViceBullet_5", 460, 500}; }
    void Tick() override;
    void Shoot() override;
    void FollowVirus();

    bool _isStartShoot = false;
    bool _isLerp = false; // settling into its slot, or holding it
    float _lerpDelta = 0;
    float _angle = 0;
    float _radius = 0; // of the sortie's first target
};

/// The escort: it keeps beside the ship, and turns to fire at its target.
class VirusVice6MiniCanon final : public Drone {
public:
    void InitiPiece(DroneWeapon& weapon) override;
    void Initi(BaseVirus* target, Engine::SceneObject& fllower);

private:
    Ammunition Ammo() const override { return {"ViceBullet_6", 1100, 1500}; }
    void Tick() override;

    Engine::Ref<Engine::SceneObject> _fllower; // the point that it keeps to
};

} // namespace KillVirus::ViceWeapon
