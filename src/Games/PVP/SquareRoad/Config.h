#pragma once

#include "Engine/Content/Fields.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// In world units and game seconds.
struct Config {
    void Bind(Engine::Fields& fields)
    {
        fields("CellSize", CellSize);
        fields("CellMargin", CellMargin);
        fields("FactionMargin", FactionMargin);
        fields("GridMargin", GridMargin);
        fields("ActorMoveSpeed", ActorMoveSpeed);
        fields("TrackSpeed", TrackSpeed);
        fields("SelecteTime", SelecteTime);
    }

    float CellSize = 1, CellMargin = 0;
    float FactionMargin = 0; // the halves are this and one cell apart
    float GridMargin = 0;
    float ActorMoveSpeed = 1, TrackSpeed = 1;
    float SelecteTime = 0; // for each cell of the opponent's chain
};

} // namespace BrenkoGameSDK::Games::SquareRoad
