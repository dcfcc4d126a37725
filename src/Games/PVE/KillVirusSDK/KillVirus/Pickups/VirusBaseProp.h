#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

namespace KillVirus {

class VirusPlayer;

class VirusBaseProp : public Engine::Component {
public:
    /// The ship has collected it. By itself this only returns it to its pool.
    virtual void Excute(VirusPlayer& player);
};

/// A pickup whose effect lasts a while.
class TimedProp : public VirusBaseProp {
public:
    void Bind(Engine::Fields& fields) final { fields("_duration", _duration); }
    void Excute(VirusPlayer& player) final;

private:
    virtual VirusPropEnum Kind() const = 0;

    float _duration = 0;
};

template <VirusPropEnum kKind>
class PropOfKind : public TimedProp {
    VirusPropEnum Kind() const final { return kKind; }
};

class ActiveProp final : public PropOfKind<VirusPropEnum::Active> {};
class BigProp final : public PropOfKind<VirusPropEnum::Big> {};
class CallFriendProp final : public PropOfKind<VirusPropEnum::CallFriend> {};
class LimitMoveProp final : public PropOfKind<VirusPropEnum::LimitMove> {};
class ReinforceShootSpeedProp final : public PropOfKind<VirusPropEnum::ReinforceShootSpeed> {};
class ReinforceShootPowerProp final : public PropOfKind<VirusPropEnum::ReinforceShootPower> {};
class ShootCoinProp final : public PropOfKind<VirusPropEnum::ShootCoin> {};
class WeakenProp final : public PropOfKind<VirusPropEnum::Weaken> {};
class ShootRepulseProp final : public VirusBaseProp {};

/// Collects the pickups that touch its collider, on or below the ship.
class VirusPlayerPropCheck final : public Engine::Component {
public:
    bool IsControl = false;

private:
    void TriggerEntered(Engine::Collider& other) override;
};

} // namespace KillVirus
