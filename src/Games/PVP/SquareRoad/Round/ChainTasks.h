#pragma once

#include "Games/PVP/SquareRoad/Round/BaseRoundTask.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// Draws the opponent's chain, cell by cell.
class RoundTask_FocusSelected final : public BaseRoundTask {
    Engine::Routine Run() override;
};

/// Turns the chain into a soldier.
class RoundTask_DestroySelected final : public BaseRoundTask {
    Engine::Routine Run() override;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
