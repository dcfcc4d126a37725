#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPlayerPropMrg.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerShootEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Tool/TimerManager.h"

namespace KillVirus {

using namespace Engine;

void VirusPlayerPropMrg::Bind(Fields& fields)
{
    fields("_shootEffect", _shootEffect);
}

void VirusPlayerPropMrg::Created()
{
    _player = Object().Get<VirusPlayer>();
}

void VirusPlayerPropMrg::OnEvent(VirusPropAddEvent event)
{
    const Ref<VirusPlayerPropMrg> self = this;
    const VirusPropEnum kind = event.PropEnum;
    const std::string key(NameOf(kind));

    const auto showIcon = [=] { self->_player->AddPropItem(kind); };
    const auto begin = [=] { self->BeginEffect(kind); };
    const auto showTime = [=](float left) { self->_player->UpdatePropItem(kind, left, event.Duration); };
    const auto finish = [=] {
        Tool::TimerManager::Instance().RemoveTimer(key);
        self->EndEffect(kind);
        self->_player->RemovePropItem(kind);
    };
    Tool::TimerManager::Instance().AddTimer(key, Tool::Timer(event.Duration, showTime, finish, begin, showIcon));
}

void VirusPlayerPropMrg::BeginEffect(VirusPropEnum kind)
{
    using enum VirusPropEnum;
    switch (kind) {
    case Active: return VirusMrg::Instance().ActiveVirus();
    case Big: return VirusMrg::Instance().StartBiggerVirus();
    case Weaken: return VirusMrg::Instance().WeakenVirus();
    case ReinforceShootSpeed: return VirusPlayerDataAdapter::MulShootNum(2);
    case ReinforceShootPower: return VirusPlayerDataAdapter::MulShootPower(2);
    case CallFriend: return VirusGameMrg::Instance().AddFriend();
    case LimitMove: return _player->Decelerate();
    case ShootRepulse: return VirusPlayerDataAdapter::SetIsRepulse(true);
    case ShootCoin:
        _shootEffect->InitiShootEffect(ShootEffectEnum::Coin);
        return VirusPlayerDataAdapter::SetIsShootCoin(true);
    }
}

void VirusPlayerPropMrg::EndEffect(VirusPropEnum kind)
{
    using enum VirusPropEnum;
    switch (kind) {
    case Active: return VirusMrg::Instance().UnActiveVirus();
    case Big: return VirusMrg::Instance().RecoverBiggerVirus();
    case Weaken: return VirusMrg::Instance().NotWeakenVirus();
    case ReinforceShootSpeed: return VirusPlayerDataAdapter::MulHalfShootNum();
    case ReinforceShootPower: return VirusPlayerDataAdapter::MulHalfShootPower();
    case CallFriend: return VirusGameMrg::Instance().RemoveFriend();
    case LimitMove: return _player->Recover();
    case ShootRepulse: return VirusPlayerDataAdapter::SetIsRepulse(false);
    case ShootCoin:
        _shootEffect->InitiShootEffect(ShootEffectEnum::Normal);
        return VirusPlayerDataAdapter::SetIsShootCoin(false);
    }
}

} // namespace KillVirus
