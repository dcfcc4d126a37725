#pragma once

#include "Games/PVP/SquareRoad/Rules/MatchSetting.h"

#include <functional>
#include <optional>
#include <vector>

namespace BrenkoGameSDK::Games::SquareRoad {

/// Cell indices, in the order in which they were picked.
using Chain = std::vector<int>;

enum class ActorType { Square, Soldier };

struct Piece {
    bool operator==(const Piece&) const = default;

    int color = 0;
    int power = 1;
    ActorType type = ActorType::Square;
};

/// Row 0 is Home's back row, and the last row is Away's.
struct Grid {
    int Rows() const { return 2 * rowsPerSide; }
    int CellCount() const { return columns * Rows(); }
    int Index(int x, int y) const { return x + columns * y; }
    int X(int index) const { return index % columns; }
    int Y(int index) const { return index / columns; }
    int FirstRow(Faction side) const { return side == Faction::Home ? 0 : rowsPerSide; }
    /// Also of the rows beyond the board.
    Faction SideOfRow(int y) const { return y < rowsPerSide ? Faction::Home : Faction::Away; }
    Faction SideOf(int index) const { return SideOfRow(Y(index)); }

    int columns = 0, rowsPerSide = 0;
};

/// One piece's way along its column. A new square starts beyond the board.
struct Slide {
    bool operator==(const Slide&) const = default;

    int x = 0, fromY = 0, toY = 0;
};

/// Which piece stands where. Both devices must draw their colours in exactly the order in which this asks for them.
class Board {
public:
    using ColorSource = std::function<int()>;

    /// Full of squares.
    Board(const MatchSetting& setting, ColorSource nextColor);

    const Grid& Shape() const { return m_Grid; }
    /// A cell is empty only between a loss and the next `Drop`.
    std::optional<Piece>& operator[](int index) { return m_Cells.at(index); }
    const std::optional<Piece>& operator[](int index) const { return m_Cells.at(index); }

    /// Whether its cells exist and differ. Nothing more is asked of a chain that comes from the relay.
    bool CanPlay(const Chain& chain) const;
    /// Turns the pieces of a chain into one soldier, in its last cell, with all their power.
    void Merge(const Chain& chain);
    /// Closes the gaps towards the mover's back row, and refills from the far edge. No slide ends in a cell that a
    /// later one has yet to leave.
    std::vector<Slide> Drop(Faction mover);

private:
    Grid m_Grid;
    ColorSource m_NextColor;
    std::vector<std::optional<Piece>> m_Cells;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
