#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Ship/FanGun.h"

namespace KillVirus {

class VirusPlayerMove;

/// The ally ship: parked below the play area until it is called, and then trailing the player and firing alike.
class VirusFriend final : public FanGun {
public:
    void FllowTarget(VirusPlayerMove& playerMove);
    void NotFllowTarget();

private:
    void Created() override;
    void Tick() override;

    Engine::Ref<VirusPlayerMove> _virusPlayerMove; // while it follows
    Engine::Vec3 _stopPos{0};
};

} // namespace KillVirus
