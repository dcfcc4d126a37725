#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"
#include "Tool/RectiveProperty.h"

namespace KillVirus {

class BaseVirusSprite;
class VirusHealthBar;
class VirusMove;

/// What a virus is born with.
struct VirusData {
    ColorLevel VirusColorLevel = ColorLevel::Level0;
    int HealthValue = 0;
    float MoveSpeed = 0;           // units a second
    Engine::Vec3 MoveDirection{0}; // of any length
    KillVirus::SplitLevel SplitLevel = SplitLevel::Level1;
};

/// Marks a virus that heals, and is the identity under which it starts and stops doing so.
class ICure {
protected:
    ~ICure() = default;
};

/// What changes a virus's size for a while. Each has a factor of its own, so they overlap in any order.
enum class SizeCause { Hit, Buff, Swell, Growth, Swallowed, Count };

/// The contract of all sixteen kinds. Its object is pooled: a life runs from `Born` to `Death`, so whoever keeps a
/// virus beyond the frame holds a `LifeRef`.
class BaseVirus : public Engine::Component {
public:
    virtual VirusHealthBar& HealthBar() const = 0;
    virtual KillVirus::VirusMove& VirusMove() const = 0;
    /// Whatever the kind does on its own: a spin, a swell, a scan for prey, a volley.
    virtual void RunAway() = 0;
    /// Bursts, pays out and leaves the live list. To divide and to return to the pool is left to the kind.
    virtual void Death(bool isEffect, bool isDivide, bool isCoin, bool isProp);
    virtual void Born(const VirusData& virusData);
    /// `isEffect` asks for the swell of a hit.
    virtual void Injured(float damageValue, bool isEffect) = 0;
    /// Heals up to `TotalHealth`, and answers how much that was.
    virtual float StartCure(const ICure& iCure, float healthValue);
    virtual void StopCure(const ICure& iCure) = 0;

    virtual VirusName Kind() const = 0;

    /// From centre to centre.
    float DistanceTo(const Engine::SceneObject& other) const;
    /// The object's scale is `ScaleX` times the factors of all causes.
    void SetSizeFactor(SizeCause cause, float factor);

    Tool::RectiveProperty<float> VirusHealth;
    Engine::Ref<BaseVirusSprite> VirusSprite;
    bool IsDeath = false;
    float ScaleX = 1;
    KillVirus::SplitLevel SplitLevel = SplitLevel::Level1;
    ColorLevel CurColorLevel = ColorLevel::Level0;
    ColorLevel OriginColorLevel = ColorLevel::Level0;
    int TotalHealth = 0;

protected:
    /// Spawns the children of the next smaller size, if there is one.
    void Divide(VirusName virusName, ColorLevel colorLevel, int count);

private:
    void Burst();
    void PayCoins(int coins);
    void DropProp(int level);

    std::array<float, static_cast<size_t>(SizeCause::Count)> m_SizeFactors{};
};

} // namespace KillVirus
