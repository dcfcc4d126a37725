/*
 * Reuses spent effects: each counts its own time while shown, then goes back through Center to its
 * pool and lies idle until Take.
 */
#include "Games/PVE/ShuiGuoHeCheng/Effects.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

SceneObject& EffectPool::Take()
{
    if (m_Idle.empty())
        return Instantiate(source, *parent);

    // Refers to the object itself, so it outlives the list entry removed next.
    SceneObject& effect = m_Idle.back();
    m_Idle.pop_back();
    // Without this reset, a reused effect would go back on its next tick.
    effect.Get<EffectTimer>().TotalTimer = 0;
    effect.SetActive(true);
    return effect;
}

// An effect must be saved once per Take, or two takers would get the same object.
void EffectPool::Save(SceneObject& effect)
{
    effect.SetParent(*parent);
    m_Idle.push_back(effect);
    effect.SetActive(false);
}

void Place(SceneObject& effect, Vec3 position, float scale)
{
    effect.SetLocalPosition(position);
    effect.SetLocalScale(scale);
}

void EffectTimer::Tick()
{
    TotalTimer += Time::Delta();
    if (TotalTimer > Timers)
        Return();
}

void PrItem::Return()
{
    Center::instance->SaveItem(Object());
}

void DianjiPrItem::Return()
{
    Center::instance->SaveDianjiItem(Object());
}

void PZPrItem::Return()
{
    Center::instance->SavePZItem(Object());
}

} // namespace Synthetic2048
