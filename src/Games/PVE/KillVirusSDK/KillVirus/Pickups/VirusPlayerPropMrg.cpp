/*
 * Turns each pickup event into two actions, one that starts an effect and one that undoes it, and
 * hands both to a timer. OnEvent picks the method for the kind, and that method passes its pair to
 * Run, which adds the icon calls and files the timer under the kind's name. The effects themselves
 * act on the viruses, the gun's data, the ship or the ally; no record of what is running is kept
 * here.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPlayerPropMrg.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerShootEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Tool/TimerManager.h"

namespace KillVirus {

using namespace Engine;
using enum VirusPropEnum;
using Gun = VirusPlayerDataAdapter;

void VirusPlayerPropMrg::Bind(Fields& fields)
{
    fields("_shootEffect", _shootEffect);
}

void VirusPlayerPropMrg::Created()
{
    // Looked up on this same object, so the component has to sit on the ship itself.
    _player = Object().Get<VirusPlayer>();
}

void VirusPlayerPropMrg::OnEvent(VirusPropAddEvent event)
{
    // There is no default, so a kind without a case is dropped silently; a new kind needs a line
    // here as well as its own method.
    switch (event.PropEnum) {
    case Active: return AddActiveProp(event.Duration);
    case Big: return AddBigProp(event.Duration);
    case Weaken: return AddWeakenProp(event.Duration);
    case ReinforceShootSpeed: return AddShootNumProp(event.Duration);
    case ReinforceShootPower: return AddShootPowerProp(event.Duration);
    case CallFriend: return AddCallFriendProp(event.Duration);
    case LimitMove: return AddLimitMoveProp(event.Duration);
    case ShootCoin: return AddShootCoinProp(event.Duration);
    case ShootRepulse: return AddShootRepulseProp(event.Duration);
    }
}

void VirusPlayerPropMrg::AddActiveProp(float duration)
{
    Run(
        Active, duration, [] { VirusMrg::Instance().ActiveVirus(); }, [] { VirusMrg::Instance().UnActiveVirus(); });
}

void VirusPlayerPropMrg::AddBigProp(float duration)
{
    const auto grow = [] { VirusMrg::Instance().StartBiggerVirus(); };
    Run(Big, duration, grow, [] { VirusMrg::Instance().RecoverBiggerVirus(); });
}

void VirusPlayerPropMrg::AddWeakenProp(float duration)
{
    Run(
        Weaken, duration, [] { VirusMrg::Instance().WeakenVirus(); }, [] { VirusMrg::Instance().NotWeakenVirus(); });
}

void VirusPlayerPropMrg::AddShootNumProp(float duration)
{
    // The start multiplies instead of setting a flag, so each start has to be matched by one end;
    // the same holds for the shot power below.
    Run(
        ReinforceShootSpeed, duration, [] { Gun::MulShootNum(2); }, Gun::MulHalfShootNum);
}

void VirusPlayerPropMrg::AddShootPowerProp(float duration)
{
    Run(
        ReinforceShootPower, duration, [] { Gun::MulShootPower(2); }, Gun::MulHalfShootPower);
}

void VirusPlayerPropMrg::AddCallFriendProp(float duration)
{
    const auto call = [] { VirusGameMrg::Instance().AddFriend(); };
    Run(CallFriend, duration, call, [] { VirusGameMrg::Instance().RemoveFriend(); });
}

void VirusPlayerPropMrg::AddLimitMoveProp(float duration)
{
    Run(
        LimitMove, duration, [ship = _player] { ship->Decelerate(); }, [ship = _player] { ship->Recover(); });
}

void VirusPlayerPropMrg::AddShootCoinProp(float duration)
{
    const auto end = [muzzle = _shootEffect] {
        muzzle->InitiShootEffect(ShootEffectEnum::Normal);
        Gun::SetIsShootCoin(false);
    };
    // Called outside the timer's start action, so every coin pickup sets the muzzle again, even
    // while the effect is running.
    _shootEffect->InitiShootEffect(ShootEffectEnum::Coin);
    Run(
        ShootCoin, duration, [] { Gun::SetIsShootCoin(true); }, end);
}

void VirusPlayerPropMrg::AddShootRepulseProp(float duration)
{
    Run(
        ShootRepulse, duration, [] { Gun::SetIsRepulse(true); }, [] { Gun::SetIsRepulse(false); });
}

void VirusPlayerPropMrg::Run(VirusPropEnum kind, float duration, std::function<void()> begin, std::function<void()> end)
{
    // The callbacks copy the ship, the key and the end action instead of capturing this component,
    // so they use none of its members when the timer calls them later.
    const Ref<VirusPlayer> ship = _player;
    const std::string key(NameOf(kind));
    const auto showIcon = [=] { ship->AddPropItem(kind); };
    const auto showTime = [=](float left) { ship->UpdatePropItem(kind, left, duration); };
    // Undoes in order: the timer's entry goes first, then the effect, then the icon.
    const auto finish = [=] {
        Tool::TimerManager::Instance().RemoveTimer(key);
        end();
        ship->RemovePropItem(kind);
    };
    Tool::TimerManager::Instance().AddTimer(key, Tool::Timer(duration, showTime, finish, std::move(begin), showIcon));
}

} // namespace KillVirus
