#pragma once

#include "Engine/Core/Math.h"
#include "Games/PVP/SquareRoad/Config.h"
#include "Games/PVP/SquareRoad/Rules/Board.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// A cell within its half. `y` runs the same way on both, so 0 is Home's back row but Away's front row.
struct FactionInfo {
    bool operator==(const FactionInfo&) const = default;

    Faction faction = Faction::Home;
    int x = 0, y = 0;
};

/// Where the cells lie in the board's own space, which is flat in x and z. The player's half is the near one, so
/// Away sees the board turned half round.
class BoardLayout {
public:
    BoardLayout(const Grid& grid, const Config& config, Faction player);

    /// Of the cell's centre. Rows beyond the board go on at the same pitch.
    Engine::Vec3 PositionOf(const FactionInfo& cell) const;
    /// Nothing beside the board, between its halves or between two cells.
    std::optional<FactionInfo> CellAt(Engine::Vec3 position) const;
    /// How many rows lie between that place and the nearer back row; 0 on the board.
    float RowsBeyond(Engine::Vec3 position) const;

private:
    std::optional<int> CellAlong(float distance, int count) const;

    int m_FactionXCount, m_FactionYCount;
    float m_CellSize, m_CellMargin, m_Pitch;
    float m_Turn;           // 1 for Home and -1 for Away; all below is as Home sees it
    Engine::Vec3 m_VecCell; // from a cell's corner to its centre
    Engine::Vec3 m_GridSize;
    ByFaction<Engine::Vec3> m_FactionOriginPosition; // the near left corner of each half
};

} // namespace BrenkoGameSDK::Games::SquareRoad
