#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/ExplosiveVirus.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Tool/Pools/Pools.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

namespace {

/// What is added to the scale at a point of the fuse. It flickers ever faster as it grows.
float SwellAt(int percent)
{
    constexpr float kGrowthPerPercent = 0.002f, kFlicker = 0.03f;
    const int period = percent <= 50 ? 5 : 2;
    return percent * kGrowthPerPercent - (percent % period == 0 ? 0 : kFlicker);
}

} // namespace

void ExplosiveVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_stretchTransforms", _stretchTransforms);
}

void ExplosiveVirus::RunAway()
{
    if (!_isStretch)
        return;
    for (VirusStretchAction& part : _stretchTransforms)
        part.OnUpdate(Time::Delta());
}

void ExplosiveVirus::Death(bool isEffect, bool isDivide, bool isCoin, bool isProp)
{
    if (SplitLevel != SplitLevel::Level1) {
        Virus::Death(isEffect, isDivide, isCoin, isProp);
        return;
    }
    BaseVirus::Death(false, false, false, false);
    StartRoutine(DelayDeath());
}

Routine ExplosiveVirus::DelayDeath()
{
    constexpr float kFuseSeconds = 2;
    VirusMove().IsUpdate = false;
    _isStretch = false;
    const auto swell = [this, scale = Object().LocalScale().x](float percent) {
        SetSizeFactor(SizeCause::Swell, 1 + SwellAt(static_cast<int>(percent)) / scale);
    };
    co_await Animate(*this, 0.0f, 100.0f, kFuseSeconds, swell);

    EffectPools::Instance().Spawn("ExplosiveEffect", Object().Position());
    Tool::Pools::Despawn(Object());
}

} // namespace KillVirus::Enemy::Entity
