#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusCameraShake.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bursts.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPropMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusBuffs.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Tool/EventManager.h"

namespace KillVirus {

using namespace Engine;

void BaseVirus::Born(const VirusData& virusData)
{
    VirusSprite = Object().Get<BaseVirusSprite>();
    VirusSprite->Initi(virusData.VirusColorLevel);

    VirusHealth = {};
    VirusHealth.SetValue(virusData.HealthValue);
    HealthBar().Initi(VirusTool::GetStrByIntger(virusData.HealthValue));
    VirusHealth.Subscibe(HealthBar(), &VirusHealthBar::SetValue);

    SplitLevel = virusData.SplitLevel;
    CurColorLevel = OriginColorLevel = virusData.VirusColorLevel;
    TotalHealth = virusData.HealthValue;

    ScaleX = VirusTool::GetScaleByLevel(SplitLevel);
    m_SizeFactors.fill(1);
    Object().SetLocalScale({ScaleX, ScaleX, 1});

    VirusMove().Initi(virusData.MoveSpeed, virusData.MoveDirection);
    Object().Get<VirusBuffMrg>().Initi();
    IsDeath = false;
}

float BaseVirus::DistanceTo(const SceneObject& other) const
{
    return glm::distance(Object().Position(), other.Position());
}

void BaseVirus::SetSizeFactor(SizeCause cause, float factor)
{
    m_SizeFactors[static_cast<size_t>(cause)] = factor;
    float scale = ScaleX;
    for (const float each : m_SizeFactors)
        scale *= each;
    Object().SetLocalScale({scale, scale, 1});
}

float BaseVirus::StartCure(const ICure&, float healthValue)
{
    const float health = VirusHealth.Value();
    const bool fills = health + healthValue >= TotalHealth;
    VirusHealth.SetValue(fills ? TotalHealth : health + healthValue);
    return fills ? TotalHealth - health : healthValue;
}

void BaseVirus::Divide(VirusName virusName, ColorLevel colorLevel, int count)
{
    if (SplitLevel == SplitLevel::Level1)
        return;

    constexpr float kSpread = 45;
    for (int i = 0; i < count; ++i) {
        const ColorLevel color = VirusTool::GetColorLevel(colorLevel);
        const Vec3 direction = Rotated(kUp, Random::Float(-kSpread, kSpread));
        const int health = VirusTool::GetVirusHealthByColorLevel(virusName, VirusGameDataAdapter::GetLevel(), color);
        // The level's plan has counted every descendant already.
        VirusMrg::Instance().SpawnVirus(virusName,
                                        {color, health, VirusMove().OriginSpeed, direction, Smaller(SplitLevel)},
                                        Object().Position(), false);
    }
}

void BaseVirus::Death(bool isEffect, bool, bool isCoin, bool isProp)
{
    IsDeath = true;
    const int level = VirusGameDataAdapter::GetLevel();
    const int coins = VirusTool::GetVirusDeathCoin(level);
    if (isEffect)
        Burst();
    if (isCoin && coins > 0)
        PayCoins(coins);
    if (isProp)
        DropProp(level);
    VirusMrg::Instance().Remove(*this);
}

void BaseVirus::Burst()
{
    constexpr std::array kExplosions{"Explosion1", "Explosion2", "Explosion3", "Explosion4"};
    constexpr int kFewestFragments = 5, kMostFragments = 9;

    const int variant = Random::Int(0, kExplosions.size());
    if (SceneObject* explosion = EffectPools::Instance().Spawn(kExplosions[variant], Object().Position())) {
        const float size = 2 * Object().LocalScale().x;
        explosion->SetLocalScale({size, size, 1});
        explosion->Get<VirusFragmentMrg>().Initi(variant, Random::Int(kFewestFragments, kMostFragments + 1));
    }
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::VirusDeath, 1);
    VirusCameraShake::Instance().Shake();
}

void BaseVirus::PayCoins(int coins)
{
    constexpr int kMostFlyingCoins = 3;
    VirusGameDataAdapter::AddLevelCoin(coins);
    for (int flying = Random::Int(1, kMostFlyingCoins + 1); flying > 0; --flying)
        Tool::EventManager::TriggerEvent(UIVirusAddLevelCoinEvent{Vec2(Object().Position())});
}

void BaseVirus::DropProp(int level)
{
    const std::string_view name = VirusTool::GetPropName(level);
    if (name == VirusTool::kNoProp || SplitLevel == SplitLevel::Level1)
        return;
    if (SceneObject* prop = PropPools::Instance().Spawn(std::string(name) + "Prop", Object().Position())) {
        prop->Get<VirusPropMove>().Initi();
        ScenePropMrg::Instance().Add(*prop);
    }
}

} // namespace KillVirus
