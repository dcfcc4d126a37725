#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

namespace KillVirus {
class VirusCureEffect;
class VirusHurtEffect;
} // namespace KillVirus

namespace KillVirus::Enemy::Entity {

/// How every kind is hurt, healed and killed. A kind adds its own action, and overrides only where it departs.
class Virus : public BaseVirus {
public:
    void Bind(Engine::Fields& fields) override;

    VirusName Kind() const final { return m_Kind; }
    VirusHealthBar& HealthBar() const final;
    KillVirus::VirusMove& VirusMove() const final;

    void Injured(float damageValue, bool isEffect) override;
    float StartCure(const ICure& iCure, float healthValue) override;
    void StopCure(const ICure& iCure) override;
    void Death(bool isEffect, bool isDivide, bool isCoin, bool isProp) override;

protected:
    /// For how long the markers of a heal source rise.
    enum class Markers { UntilStopped, UntilFull };

    explicit Virus(VirusName kind, Markers markers = Markers::UntilStopped) : m_Kind(kind), m_Markers(markers) {}

    /// While it is, a hit has no effect at all.
    virtual bool IsInvincible() const { return false; }
    /// At its death, lets go of whatever it holds.
    virtual void Release() {}

    bool IsAtFullHealth() const;
    void RefreshColor();
    /// Spawns one of its own kind where it is, beyond the level's plan.
    BaseVirus* Breed(ColorLevel color, float speed, Engine::Vec3 direction, KillVirus::SplitLevel split) const;
    /// Turns a part for one frame.
    static void Spin(Engine::SceneObject& part, float degreesPerSecond);

    Engine::Ref<VirusCureEffect> _virusHealthAddEffect;

private:
    void Tick() override { RunAway(); }

    const VirusName m_Kind;
    const Markers m_Markers;
    Engine::Ref<VirusHealthBar> _virusHealthBar;
    Engine::Ref<KillVirus::VirusMove> _virusMove;
    Engine::Ref<VirusHurtEffect> _virusHurtEffect;
};

} // namespace KillVirus::Enemy::Entity
