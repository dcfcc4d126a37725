/*
 * Turns cells into places on the board, and places back into cells. All sums are done as Home sees
 * the board. For Away, PositionOf negates its result and CellAt its input, which on a flat board
 * is half a turn.
 */
#include "Games/PVP/SquareRoad/Board/BoardLayout.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

BoardLayout::BoardLayout(const Grid& grid, const Config& config, Faction player)
    : m_FactionXCount(grid.columns),
      m_FactionYCount(grid.rowsPerSide),
      m_CellSize(config.CellSize),
      m_CellMargin(config.CellMargin),
      m_Pitch(m_CellSize + m_CellMargin),
      m_Turn(player == Faction::Home ? 1 : -1),
      m_VecCell(m_CellSize / 2, 0, m_CellSize / 2)
{
    // Cells have one margin fewer than their number: 4 cells of size 1 with margin 0.25 take 4 *
    // 1.25 - 0.25 = 4.75.
    const auto lengthOf = [&](int cells) { return static_cast<float>(cells) * m_Pitch - m_CellMargin; };
    m_GridSize = {lengthOf(grid.columns), 0, config.FactionMargin + 2 * lengthOf(grid.rowsPerSide)};
    // Each half is moved outward by half a cell. The centres of the back rows thus lie exactly
    // half of m_GridSize.z from the middle, where RowsBeyond starts to count.
    m_FactionOriginPosition = {.home = Vec3(-m_GridSize.x, 0, -(m_GridSize.z + m_CellSize)) / 2.0f,
                               .away = Vec3(-m_GridSize.x, 0, config.FactionMargin + m_CellSize) / 2.0f};
}

Vec3 BoardLayout::PositionOf(const FactionInfo& cell) const
{
    const Vec3 corner = m_FactionOriginPosition[cell.faction] + Vec3(cell.x, 0, cell.y) * m_Pitch;
    return (corner + m_VecCell) * m_Turn;
}

std::optional<FactionInfo> BoardLayout::CellAt(Vec3 position) const
{
    position *= m_Turn;
    const Faction side = position.z > 0 ? Faction::Away : Faction::Home;
    const Vec3 offset = position - m_FactionOriginPosition[side];
    const std::optional<int> x = CellAlong(offset.x, m_FactionXCount), y = CellAlong(offset.z, m_FactionYCount);
    if (!x || !y)
        return std::nullopt;
    return FactionInfo{side, *x, *y};
}

std::optional<int> BoardLayout::CellAlong(float distance, int count) const
{
    // Rounds down where a cast would round towards zero and take -0.1 for cell 0.
    const float cell = std::floor(distance / m_Pitch);
    // With size 1 and pitch 1.25, a distance of 2.4 lies 1.15 past the corner of cell 1, so it is
    // in the gap.
    if (cell >= 0 && cell < static_cast<float>(count) && distance - cell * m_Pitch <= m_CellSize)
        return static_cast<int>(cell);
    return std::nullopt;
}

float BoardLayout::RowsBeyond(Vec3 position) const
{
    return std::max(0.0f, std::abs(position.z) - m_GridSize.z / 2) / m_Pitch;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
