#pragma once

#include "Engine/Core/Math.h"
#include "Games/PVP/SquareRoad/Round/BaseRoundTask.h"

#include <vector>

namespace BrenkoGameSDK::Games::SquareRoad {

class Actor;

/// Slides the pieces into the gaps, and new squares in behind them.
class RoundTask_DropActor final : public BaseRoundTask {
public:
    void Initialize(GameMode& match, GameWorld& world) override;
    void OnUpdate(float deltaTime) override;
    void Destroy() override;

private:
    struct MovingActor {
        /// Answers whether it has arrived.
        bool Advance(float distance) const;

        SquareRoad::Actor& Actor;
        Engine::Vec3 TargetPosition;
        Engine::Vec3 Directory; // towards the target, as a unit vector
        int GlobalX, GlobalY;
        bool IsFinish = false;
    };

    std::vector<MovingActor> m_MovingActors;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
