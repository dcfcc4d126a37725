/*
 * Ramps temporary effects in and out on one virus. `Tick` updates each buff on the list; a buff
 * moves its factor towards the limit, or back to 1 once `StopBuff` has reversed it, and applies
 * each change as it happens. At 1 nothing is left to undo, so the buff then takes itself off the
 * list.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusBuffs.h"

#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

namespace KillVirus {

using namespace Engine;
using namespace EnemyBuffs;

void RampedBuff::OnUpdate()
{
    constexpr float kRampSeconds = 0.5f;
    const float step = std::abs(m_Limit - 1) / kRampSeconds * Time::Delta();
    const float last = std::exchange(m_Factor, MoveTowards(m_Factor, _isActive ? m_Limit : 1, step));
    if (m_Factor != last)
        Apply(last, m_Factor);
    if (!_isActive && m_Factor == 1)
        Target.Object().Get<VirusBuffMrg>().RemoveBuff(VirusPropEnum);
}

void RampedBuff::Apply(float lastFactor, float factor)
{
    float& speed = Target.VirusMove().Speed;
    // Dividing out the last factor keeps the other multipliers: a speed of 3 whose factor goes
    // from 1 to 1.5 becomes 4.5.
    speed = speed / lastFactor * factor;
}

void VirusBuffMrg::AddBuff(std::unique_ptr<BaseVirusBuff> buff)
{
    if (!Running(buff->VirusPropEnum))
        _buffs.push_back(std::move(buff));
}

void VirusBuffMrg::StopBuff(VirusPropEnum kind)
{
    if (BaseVirusBuff* buff = Running(kind))
        buff->Stop();
}

void VirusBuffMrg::RemoveBuff(VirusPropEnum kind)
{
    std::erase_if(_buffs, [kind](const auto& buff) { return buff->VirusPropEnum == kind; });
}

void VirusBuffMrg::Tick()
{
    for (size_t i = 0; i < _buffs.size();) {
        const std::shared_ptr<BaseVirusBuff> buff = _buffs[i]; // outlives its own removal
        buff->OnUpdate();
        // After a removal the next buff has moved to index i, so i stays.
        if (Running(buff->VirusPropEnum))
            ++i;
    }
}

BaseVirusBuff* VirusBuffMrg::Running(VirusPropEnum kind) const
{
    for (const auto& buff : _buffs) {
        if (buff->VirusPropEnum == kind)
            return buff.get();
    }
    return nullptr;
}

} // namespace KillVirus
