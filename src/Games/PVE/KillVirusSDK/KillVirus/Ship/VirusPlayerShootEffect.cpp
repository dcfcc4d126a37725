#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerShootEffect.h"

#include "Engine/Tween/Tween.h"

namespace KillVirus {

using namespace Engine;

void VirusPlayerShootEffect::Bind(Fields& fields)
{
    fields("_shootCoin", _shootCoin);
    fields("_shootCircle", _shootCircle);
    fields("_reviveObj", _reviveObj);
}

void VirusPlayerShootEffect::InitiShootEffect(ShootEffectEnum shootEffectEnum)
{
    _shootEffectEnum = shootEffectEnum;
    _num = 0;
    _shootCoin->SetActive(shootEffectEnum == ShootEffectEnum::Coin);
    _shootCircle->SetActive(shootEffectEnum == ShootEffectEnum::Normal);
}

void VirusPlayerShootEffect::OnUpdate()
{
    constexpr int kSteps = 5;
    constexpr float kScalePerStep = 0.25f;
    if (_shootEffectEnum != ShootEffectEnum::Normal)
        return;
    _num = _num % kSteps + 1;
    _shootCircle->SetLocalScale({Vec2(kScalePerStep * _num), 1});
}

void VirusPlayerShootEffect::Flash(std::function<void()> callAction)
{
    constexpr float kSeconds = 3;
    _reviveObj->SetActive(true);
    DelayedCall(*this, kSeconds, [this, callAction] {
        _reviveObj->SetActive(false);
        callAction();
    });
}

} // namespace KillVirus
