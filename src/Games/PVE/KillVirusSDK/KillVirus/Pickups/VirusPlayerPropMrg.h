#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Listener.h"

namespace KillVirus {

class VirusPlayer;
class VirusPlayerShootEffect;

/// Runs the effects of collected pickups, one countdown for each kind. Collecting a kind that is running only
/// restarts its countdown.
class VirusPlayerPropMrg final : public Listener<Engine::Component, VirusPropAddEvent> {
public:
    void Bind(Engine::Fields& fields) override;
    void OnEvent(VirusPropAddEvent event) override;

private:
    void Created() override;

    void AddActiveProp(float duration);
    void AddBigProp(float duration);
    void AddWeakenProp(float duration);
    void AddShootNumProp(float duration);
    void AddShootPowerProp(float duration);
    void AddCallFriendProp(float duration);
    void AddLimitMoveProp(float duration);
    void AddShootCoinProp(float duration);
    void AddShootRepulseProp(float duration);
    /// Counts an effect down, with its icon. `end` also runs after the game is over, when the ship is hidden.
    void Run(VirusPropEnum kind, float duration, std::function<void()> begin, std::function<void()> end);

    Engine::Ref<VirusPlayer> _player;
    Engine::Ref<VirusPlayerShootEffect> _shootEffect;
};

} // namespace KillVirus
