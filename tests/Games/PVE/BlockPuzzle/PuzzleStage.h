#pragma once

#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Support/Ear.h"
#include "Support/GameStage.h"

namespace BlockPuzzle {

struct Spot {
    int row = 0, column = 0;
};

/// A game on one of the boards, and a hand to play it with.
class PuzzleStage : public Testing::GameStage {
public:
    using Names = std::array<std::string, 3>;
    static constexpr int kLongGame = 3000; // seconds

    explicit PuzzleStage(GameMode board = GameMode::classic, const Engine::RuntimeOptions& options = {});

    /// Starts a game and waits until its screen has come to rest.
    void Begin(int seconds = kLongGame);
    /// Replaces the square play screen with one in a mode that the platform does not offer.
    void Reopen(GameMode mode, bool resume = false);
    /// Makes it a game that began with these cells filled and these pieces in the tray.
    void Arrange(const std::function<bool(int row, int column)>& isFilled, const Names& pieces);

    void Lift(int slot);
    /// Moves the finger so that the lifted piece's anchor is over the cell.
    void CarryTo(Spot spot);
    /// Returns in the frame of the release.
    void Put(int slot, Spot spot);
    /// Also waits until all that the move sets off is over.
    void Move(int slot, Spot spot);

    static GamePlay& Game() { return GamePlay::instance; }
    static BlockManager& Board() { return The<BlockManager>(); }
    static BlockTrayManager& Tray() { return BlockTrayManager::instance; }
    static GameDataManager& Data() { return GameDataManager::instance; }
    static BlockData& Cell(Spot spot) { return *Board().Find(spot.row, spot.column); }
    static int FilledCount();
    /// Without their suffix; empty for an empty slot.
    static Names TrayNames();
    /// All that a player sees of the board, the tray and the score.
    static std::vector<std::string> Looks();

    Testing::Ear ear;

private:
    Engine::Ref<Block> m_Lifted;
};

struct SquareBoard : PuzzleStage {
    SquareBoard() { Begin(); }
};

struct HexagonBoard : PuzzleStage {
    HexagonBoard() : PuzzleStage(GameMode::hexa) { Begin(); }
};

struct EitherBoard : PuzzleStage, testing::WithParamInterface<GameMode> {
    EitherBoard() : PuzzleStage(GetParam()) {}
};

inline bool Nowhere(int, int)
{
    return false;
}

/// No two cells that touch are both empty, on the square board, and no line is nearly complete.
inline bool Chequered(int row, int column)
{
    return (row + column) % 2 == 1;
}

} // namespace BlockPuzzle
