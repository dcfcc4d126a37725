/*
 * Copies the waiting fruit's local position, so its parent must share the fruit container's space.
 * When none waits, it stays put while it fades.
 */
#include "Games/PVE/ShuiGuoHeCheng/AimGuide.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/ShuiGuoHeCheng/Center.h"

namespace Synthetic2048 {

void AimGuide::Bind(Fields& fields)
{
    fields("group", m_Group);
    fields("fadeSeconds", m_FadeSeconds);
}

void AimGuide::LateTick()
{
    const ItemCtrl* waiting = Center::instance ? Center::instance->WaitingFruit() : nullptr;
    if (waiting)
        Object().SetLocalPosition(waiting->Object().LocalPosition());
    // A full fade takes m_FadeSeconds: at 0.15, a frame of 0.03 seconds moves the alpha by 0.2.
    m_Group->alpha = MoveTowards(m_Group->alpha, waiting ? 1.0f : 0.0f, Time::Delta() / m_FadeSeconds);
}

} // namespace Synthetic2048
