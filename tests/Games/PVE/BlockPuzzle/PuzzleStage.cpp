/*
 * Drives a block puzzle game for the tests: it opens a mode, lays out a position, drags pieces and
 * describes what is on the screen. Lift, CarryTo and Release make up a drag, Put joins them, and
 * Move also waits for the board to settle. Arrange uses the game's own undo to bring in a
 * position, and Looks turns the result into text for comparison.
 */
#include "PuzzleStage.h"

#include "Engine/Input/Input.h"
#include "Games/PVE/BlockPuzzle/Register.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"

#include <fmt/core.h>

namespace BlockPuzzle {

using namespace Engine;

INSTANTIATE_TEST_SUITE_P(, EitherBoard, testing::Values(GameMode::classic, GameMode::hexa),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

PuzzleStage::PuzzleStage(GameMode board, const RuntimeOptions& options) : GameStage(*BlockPuzzleCtr::Of(board), options)
{
    Register();
}

void PuzzleStage::Begin(int seconds)
{
    Play(seconds);
    StepSeconds(0.6);
}

void PuzzleStage::Reopen(GameMode mode, bool resume)
{
    // The old screen must be gone before the new one opens, hence the step. Mode and resume flag
    // are set before the screen is spawned, so that it starts with them.
    Destroy(Game().Object());
    Step();
    GamePlay::GamePlayMode = mode;
    Data().PlayFromLastStatus = resume;
    if (!resume)
        Data().ResetGameData();
    GameController::instance->SpawnUIScreen("GamePlay", true);
    StepSeconds(0.6);
}

void PuzzleStage::Arrange(const std::function<bool(int, int)>& isFilled, const Names& pieces)
{
    GameDocument document;
    for (const BlockData& cell : Board().BlockList) {
        // Seven tints take turns by cell id. A cell given the board's own colour counts as open.
        const Color tint = GameBlockColors::instance->Entry(BlockColorName(cell.blockId % 7), true).color;
        document.SetCellColor(cell.rowId, cell.columnId,
                              isFilled(cell.rowId, cell.columnId) ? tint : Game().blockColor);
    }
    for (int slot = 0; slot < 3; ++slot)
        document.SetPieceName(slot, pieces[slot]);

    // Poses as the state before the last move, so that undoing puts it on the board and in the
    // tray. An empty name leaves its slot empty.
    Data().lastMoveData = document.Text();
    Board().ProcessUndo();
    Game().btnUndo->SetActive(true);
    StepSeconds(0.6);
    // On a difference this leaves only Arrange, and the calling test goes on with the wrong tray.
    ASSERT_EQ(TrayNames(), pieces);
}

void PuzzleStage::Lift(int slot)
{
    // Remembered for CarryTo, which needs a lifted piece. The slot must not be empty.
    m_Lifted = Tray().PieceIn(slot);
    Press(CenterOf(m_Lifted->Object().Child(Block::kContainer)));
}

void PuzzleStage::CarryTo(Spot spot)
{
    // The way is measured from where the piece is now, so a piece can be carried on to several
    // cells in one drag.
    const Vec2 way = CenterOf(Cell(spot).block->Object()) - CenterOf(m_Lifted->ObjectDetails.ColliderObject);
    MoveTo(Input::PointerPosition() + way);
}

void PuzzleStage::Put(int slot, Spot spot)
{
    Lift(slot);
    CarryTo(spot);
    Release();
}

void PuzzleStage::Move(int slot, Spot spot)
{
    Put(slot, spot);
    // Enough for a clear and a refill to finish before the next move.
    StepSeconds(1.2);
}

int PuzzleStage::FilledCount()
{
    const std::vector<BlockData>& cells = Board().BlockList;
    return std::count_if(cells.begin(), cells.end(), [](const BlockData& cell) { return cell.isFilled; });
}

PuzzleStage::Names PuzzleStage::TrayNames()
{
    Names names;
    for (int slot = 0; slot < 3; ++slot) {
        // Dealt pieces carry the suffix of a copy. A name without it is kept whole, as find then
        // returns npos.
        if (const Block* piece = Tray().PieceIn(slot))
            names[slot] = piece->Object().Name().substr(0, piece->Object().Name().find("(Clone)"));
    }
    return names;
}

std::vector<std::string> PuzzleStage::Looks()
{
    const Names names = TrayNames();
    std::vector<std::string> looks{TextOf("Score"), names[0], names[1], names[2]};
    for (const BlockData& cell : Board().BlockList) {
        const Image& image = cell.block;
        const Text* label = image.Object().FindBelow<Text>();
        looks.push_back(fmt::format("{} {} {} {},{},{},{} {}", image.Object().Name(), cell.isFilled,
                                    image.sprite->Name(), image.color.r, image.color.g, image.color.b, image.color.a,
                                    label ? label->text : ""));
    }
    return looks;
}

} // namespace BlockPuzzle
