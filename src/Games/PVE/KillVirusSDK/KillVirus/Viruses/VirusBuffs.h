#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

namespace KillVirus {

namespace EnemyBuffs {

/// What a pickup does to one virus.
class BaseVirusBuff {
public:
    BaseVirusBuff(BaseVirus& target, KillVirus::VirusPropEnum kind) : Target(target), VirusPropEnum(kind) {}
    virtual ~BaseVirusBuff() = default;

    virtual void OnUpdate() = 0;
    virtual void Stop() = 0;

    BaseVirus& Target; // its object owns the buff
    const KillVirus::VirusPropEnum VirusPropEnum;
};

/// A factor that runs from 1 to its limit and stays there. After `Stop` it runs back, and the buff removes itself.
class RampedBuff : public BaseVirusBuff {
public:
    RampedBuff(BaseVirus& target, KillVirus::VirusPropEnum kind, float limit)
        : BaseVirusBuff(target, kind), m_Limit(limit)
    {}

    void OnUpdate() final;
    void Stop() final { _isActive = false; }

private:
    /// Unless overridden, it scales the speed.
    virtual void Apply(float lastFactor, float factor);

    float m_Limit;
    float m_Factor = 1;
    bool _isActive = true;
};

struct ActiveVirusBuff final : RampedBuff {
    explicit ActiveVirusBuff(BaseVirus& target) : RampedBuff(target, VirusPropEnum::Active, 2) {}
};

struct WeakenVirusBuff final : RampedBuff {
    explicit WeakenVirusBuff(BaseVirus& target) : RampedBuff(target, VirusPropEnum::Weaken, 0.5f) {}
};

struct BiggerVirusBuff final : RampedBuff {
    explicit BiggerVirusBuff(BaseVirus& target) : RampedBuff(target, VirusPropEnum::Big, 2) {}
    void Apply(float, float factor) override { Target.SetSizeFactor(SizeCause::Buff, factor); }
};

} // namespace EnemyBuffs

/// Runs the buffs of one virus, at most one of each kind.
class VirusBuffMrg final : public Engine::Component {
public:
    /// Drops the buffs of an earlier life.
    void Initi() { _buffs.clear(); }
    /// Ignored while a buff of that kind runs, even one that is wearing off.
    void AddBuff(std::unique_ptr<EnemyBuffs::BaseVirusBuff> buff);
    void StopBuff(VirusPropEnum kind);
    /// A buff may remove itself.
    void RemoveBuff(VirusPropEnum kind);

private:
    void Tick() override;
    EnemyBuffs::BaseVirusBuff* Running(VirusPropEnum kind) const;

    std::vector<std::shared_ptr<EnemyBuffs::BaseVirusBuff>> _buffs;
};

} // namespace KillVirus
