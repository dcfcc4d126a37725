/*
 * Finds viruses by collider and damages them on behalf of the weapons. HurtAllWithin first gathers
 * everything in the circle and then passes each reference to Hurt, which checks it again.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"

#include "Engine/Physics/Physics.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Layers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"

namespace KillVirus {

using namespace Engine;

BaseVirus* VirusOf(const Collider& collider)
{
    // The tag is tested first, so the component is looked up on virus objects only.
    return collider.Object().Tag() == kVirusTag ? collider.Object().Find<BaseVirus>() : nullptr;
}

std::vector<LifeRef<BaseVirus>> VirusesWithin(Vec2 center, float radius)
{
    std::vector<LifeRef<BaseVirus>> viruses;
    for (const Collider* collider : Physics::OverlapCircle(center, radius, LayerMask::Of(kVirusLayer))) {
        if (BaseVirus* virus = VirusOf(*collider))
            viruses.emplace_back(virus);
    }
    return viruses;
}

void Hurt(LifeRef<BaseVirus> virus, float damage)
{
    // An earlier hit in the same sweep may have ended this virus, so both its life and its dying
    // are checked here.
    if (virus && !virus->IsDeath)
        virus->Injured(damage, /*isEffect=*/false);
}

void HurtAllWithin(Vec2 center, float radius, float damage)
{
    for (const LifeRef<BaseVirus>& virus : VirusesWithin(center, radius))
        Hurt(virus, damage);
}

void ShowHit(Vec3 position)
{
    if (SceneObject* spark = EffectPools::Instance().Spawn("HitEffect", position))
        spark->SetLocalScale(1.5f);
}

} // namespace KillVirus
