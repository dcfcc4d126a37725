#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

enum class ShootEffectEnum { Normal, Coin };

/// The glow at the muzzle, and the shield of a revived ship.
class VirusPlayerShootEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    bool IsShoot() const { return Object().IsActive(); }
    void SetIsShoot(bool isShoot) { Object().SetActive(isShoot); }
    void InitiShootEffect(ShootEffectEnum shootEffectEnum);
    void OnUpdate();
    /// Shows the shield for three seconds, and then calls back.
    void Flash(std::function<void()> callAction);

private:
    void Created() override { _reviveObj->SetActive(false); }

    Engine::Ref<Engine::SceneObject> _shootCoin, _shootCircle, _reviveObj;
    ShootEffectEnum _shootEffectEnum = ShootEffectEnum::Normal;
    int _num = 0; // the ring's step
};

} // namespace KillVirus
