/*
 * Carries the life of a virus through damage, healing, breeding and death for all kinds. Every
 * change of health goes on to RefreshColor, because the colour follows from the health, and damage
 * that uses up the health goes to Death instead. Death ends with the object going back to its
 * pool, so the same object can live again and nothing may be done with it afterwards.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/BodyEffects.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bubbles.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/HealMarkers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Tool/Pools/Pools.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

void Virus::Bind(Fields& fields)
{
    fields("_virusHealthBar", _virusHealthBar);
    fields("_virusMove", _virusMove);
    fields("_virusHurtEffect", _virusHurtEffect);
    fields("_virusHealthAddEffect", _virusHealthAddEffect);
}

VirusHealthBar& Virus::HealthBar() const
{
    return _virusHealthBar;
}

VirusMove& Virus::VirusMove() const
{
    return _virusMove;
}

void Virus::Injured(float damageValue, bool isEffect)
{
    if (IsDeath || IsInvincible())
        return;

    const float health = VirusHealth.Value() - damageValue;
    // Exactly zero is death as well: 10 damage at 10 health kills. The stored health is left as it
    // was, since only survivors get a new value.
    if (health <= 0) {
        Death(true, true, true, true);
        return;
    }
    VirusHealth.SetValue(health);
    RefreshColor();
    if (isEffect)
        _virusHurtEffect->StartHurtEffect();
}

float Virus::StartCure(const ICure& iCure, float healthValue)
{
    // Judged before this dose is added. The dose that fills the virus up still shows its marker,
    // and for UntilFull the next one takes it away.
    if (!IsAtFullHealth())
        _virusHealthAddEffect->StartHealthEffect(iCure);
    else if (m_Markers == Markers::UntilFull)
        _virusHealthAddEffect->StopHealthEffect(iCure);

    const float added = BaseVirus::StartCure(iCure, healthValue);
    RefreshColor();
    return added;
}

void Virus::StopCure(const ICure& iCure)
{
    _virusHealthAddEffect->StopHealthEffect(iCure);
}

void Virus::Death(bool isEffect, bool isDivide, bool isCoin, bool isProp)
{
    // The children come first, or the live list could run empty and end the level.
    if (isDivide)
        Divide(m_Kind, OriginColorLevel, VirusTool::GetChildCount(m_Kind));
    BaseVirus::Death(isEffect, isDivide, isCoin, isProp);
    // Lets go while the object is still out of the pool, as Release may reach other viruses, the
    // ship or borrowed effects.
    Release();
    Tool::Pools::Despawn(Object());
}

bool Virus::IsAtFullHealth() const
{
    constexpr float kTolerance = 0.1f;
    // Healing adds fractions, so an exact comparison could miss. With a total of 100, 99.95 counts
    // as full and 99.8 does not.
    return std::abs(VirusHealth.Value() - TotalHealth) <= kTolerance;
}

void Virus::RefreshColor()
{
    const auto color = VirusTool::GetVirusColorLevel(m_Kind, VirusGameDataAdapter::GetLevel(), VirusHealth.Value());
    // Stores the new colour and compares the old one in a single step, so that sprite and bubbles
    // are redone only when the colour changes.
    if (std::exchange(CurColorLevel, color) == color)
        return;
    VirusSprite->Initi(color);
    Object().Get<BubbleEffectMrg>().SetBubbleSprite(color);
}

BaseVirus* Virus::Breed(ColorLevel color, float speed, Vec3 direction, KillVirus::SplitLevel split) const
{
    // Here the health follows from the colour, the reverse of RefreshColor, so the newborn starts
    // with health that suits the colour asked for.
    const int health = VirusTool::GetVirusHealthByColorLevel(m_Kind, VirusGameDataAdapter::GetLevel(), color);
    return VirusMrg::Instance().SpawnVirus(m_Kind, {color, health, speed, direction, split}, Object().Position(), true);
}

void Virus::Spin(SceneObject& part, float degreesPerSecond)
{
    part.Turn(degreesPerSecond * Time::Delta());
}

} // namespace KillVirus::Enemy::Entity
