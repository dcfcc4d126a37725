/*
 * Keeps a record of each cell on the board and answers where a shape fits and which lines are
 * complete. Created sets the size and colour, then fills the records from a saved document or as
 * an empty board; undo goes through the same Restore. Searches hand out pointers into BlockList,
 * so these hold only until BuildEmptyRecords next rebuilds it.
 */
#include "Games/PVE/BlockPuzzle/Board/BlockManager.h"

#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Board/CreateMap.h"
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"
#include "Games/PVE/BlockPuzzle/Pieces/GameBlockColors.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;
using Number = GameDocument::Number;

namespace {

void KeepIfComplete(BlockManager::Cells line, std::vector<BlockManager::Cells>& lines)
{
    // `all_of` is true of an empty range, so a line without cells has to be turned away
    // separately.
    if (!line.empty() && std::all_of(line.begin(), line.end(), [](const BlockData* cell) { return cell->isFilled; }))
        lines.push_back(std::move(line));
}

} // namespace

void BlockManager::Created()
{
    if (!Claim(instance, *this))
        return;
    TotalRows = TotalColumns = GamePlay::GamePlayMode == GameMode::hexa ? 9 : 10;
    // Set before the blocks are built, since BuildEmptyRecords paints with it.
    blockColor = ColorFor(ThemeManager::instance()->isDarkTheme, ThemeColors);
    InitializeBlocks();
}

void BlockManager::OnThemeChangedEvent(bool isDarkTheme)
{
    blockColor = ColorFor(isDarkTheme, ThemeColors);
    for (SceneObject& cell : Object().Children()) {
        // Only cells in an empty colour of either theme are repainted, so placed pieces keep
        // theirs.
        if (Image* image = cell.Find<Image>(); image && IsEmptyColor(image->color))
            image->color = blockColor;
    }
}

void BlockManager::InitializeBlocks()
{
    GameDataManager& data = GameDataManager::instance;
    GamePlay& play = GamePlay::instance;
    // The flag is used up here, so a later board starts afresh unless it is set again.
    if (std::exchange(data.PlayFromLastStatus, false)) {
        Restore(data.GameDoc);
        Preferences::SetString(GameDataManager::kGameDataKey, "");
        // Comes after Restore, which has just read the saved TimerValue.
        if (GamePlay::GamePlayMode == GameMode::timer)
            play.RestartTimer(play.TimerValue);
    } else {
        BuildEmptyRecords();
        RecordAll(play.blockColor);
        // Taken after RecordAll so that the snapshot holds the cells.
        data.currentMoveData = data.GameDoc.Text();
    }
}

void BlockManager::ReInitializeBlocks()
{
    BuildEmptyRecords();
    RecordAll(blockColor);
    GameDataManager::instance->GameDoc.RemoveAllBombs();
}

void BlockManager::ProcessUndo()
{
    GameDataManager& data = GameDataManager::instance;
    GamePlay& play = GamePlay::instance;
    if (data.lastMoveData.empty() || !play.IsBetweenMoves())
        return;
    // Parsed into a local first, so a snapshot that cannot be read leaves the present game as it
    // was.
    std::optional<GameDocument> snapshot = GameDocument::Parse(data.lastMoveData);
    if (!snapshot)
        return;

    data.GameDoc = std::move(*snapshot);
    play.LetGo();
    Restore(data.GameDoc);
    BlockTrayManager::instance->SpawnSuggetedBlocks();
    play.btnUndo->SetActive(false);
    // The restored state becomes the current one and the older is emptied, so a second undo does
    // nothing until a new snapshot is stored.
    data.currentMoveData = std::exchange(data.lastMoveData, {});
}

void BlockManager::BuildEmptyRecords()
{
    BlockList.clear();
    for (int row = 0; row < TotalRows; ++row) {
        for (int column = 0; column < TotalColumns; ++column) {
            // Positions without an object are skipped, so the list can be shorter than rows times
            // columns. Use blockId, not the place in the list, as the grid number: row 3, column 4
            // of a board ten wide is 34.
            if (const SceneObject* cell = Object().FindChild(CellName(row, column))) {
                BlockList.push_back({row * TotalColumns + column, row, column, false, cell->Get<Image>()});
                BlockList.back().Show(GamePlay::instance->blockImage, blockColor);
            }
        }
    }
}

void BlockManager::RecordAll(Color color) const
{
    for (const BlockData& cell : BlockList)
        GameDataManager::instance->createBlockElement(cell.rowId, cell.columnId, color);
}

void BlockManager::Restore(const GameDocument& document)
{
    GamePlay& play = GamePlay::instance;
    // Bombs of the state being left go first; those in the document are added again below.
    play.RemoveAllBombs();
    BuildEmptyRecords();
    for (BlockData& cell : BlockList) {
        // A cell with no colour in the document, or with an empty one, stays unfilled as
        // BuildEmptyRecords made it.
        if (const auto color = document.CellColor(cell.rowId, cell.columnId); color && !IsEmptyColor(*color)) {
            cell.isFilled = true;
            // A picture is shown with a white tint, which keeps its own colours. Without one, the
            // plain block image is tinted instead.
            if (const SpritePtr picture = GameBlockColors::instance->PictureOf(*color))
                cell.Show(picture);
            else
                cell.block->color = *color;
        }
        if (const std::optional<int> movesLeft = document.Bomb(cell.rowId, cell.columnId))
            play.AddBomb(cell, *movesLeft);
    }

    // A number the document lacks leaves the present value alone.
    play.ShowNewScore(document.Read(Number::CurrentScore).value_or(play.Score));
    if (GamePlay::GamePlayMode == GameMode::timer)
        play.TimerValue = document.Read(Number::TimerValue).value_or(play.TimerValue);
}

bool BlockManager::IsEmptyColor(Color color) const
{
    return IsSameColor(color, ColorFor(true, ThemeColors)) || IsSameColor(color, ColorFor(false, ThemeColors));
}

// Null for a place off the board or a gap in it, which callers use as their edge test.
BlockData* BlockManager::Find(int row, int column)
{
    const auto found =
        std::find_if(BlockList.begin(), BlockList.end(), [=](const BlockData& cell) { return cell.IsAt(row, column); });
    return found == BlockList.end() ? nullptr : &*found;
}

BlockData* BlockManager::Find(const SceneObject* cell)
{
    if (!cell)
        return nullptr;
    std::string_view rest = cell->Name();
    // Drops the text up to the next underscore and reads the number after it: "x_3_4" gives 3,
    // then 4. A missing or unreadable number gives -1, which matches no cell.
    const auto nextNumber = [&rest] {
        const size_t separator = rest.find('_');
        rest = separator == rest.npos ? "" : rest.substr(separator + 1);
        return ExtentionMethods::TryParseInt(rest.substr(0, rest.find('_')), -1);
    };
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the row must come first.
    const int row = nextNumber();
    return Find(row, nextNumber());
}

// The cells a shape would cover, or nothing if even one is filled or off the board. From an anchor
// at row 2, column 3, an offset of 1, 0 covers row 3, column 3. The anchor must be empty even if
// the shape does not cover it.
BlockManager::Cells BlockManager::Footprint(const BlockData* anchor, const Shape& shape)
{
    if (!anchor || anchor->isFilled)
        return {};
    Cells cells;
    for (const auto& [row, column] : shape) {
        BlockData* cell = Find(anchor->rowId + row, anchor->columnId + column);
        if (!cell || cell->isFilled)
            return {};
        cells.push_back(cell);
    }
    return cells;
}

bool BlockManager::HasRoomFor(const Shape& shape)
{
    // Tries each cell as the anchor. A shape without offsets has an empty footprint and so never
    // fits.
    return std::any_of(BlockList.begin(), BlockList.end(),
                       [&](const BlockData& anchor) { return !Footprint(&anchor, shape).empty(); });
}

std::vector<BlockManager::Cells> BlockManager::CompleteColumns()
{
    return CompleteLines(&BlockData::columnId, TotalColumns);
}

std::vector<BlockManager::Cells> BlockManager::CompleteRows()
{
    return CompleteLines(&BlockData::rowId, TotalRows);
}

// The member pointer says which index to group by, so rows and columns share one search.
std::vector<BlockManager::Cells> BlockManager::CompleteLines(int BlockData::*index, int count)
{
    std::vector<Cells> lines;
    for (int wanted = 0; wanted < count; ++wanted) {
        Cells line;
        for (BlockData& cell : BlockList) {
            if (cell.*index == wanted)
                line.push_back(&cell);
        }
        KeepIfComplete(std::move(line), lines);
    }
    return lines;
}

std::vector<BlockManager::Cells> BlockManager::CompleteWalks(std::span<const RowColumnData> walks)
{
    std::vector<Cells> lines;
    for (const RowColumnData& walk : walks) {
        Cells line;
        // The bounds are upper ones only, so a walk needs a positive step to end. A column that
        // falls below 0 finds no cell and is passed over while the row goes on.
        for (int row = walk.RowStartIndex, column = walk.columnStartIndex;
             row <= walk.rowLastElement && column <= walk.columnLastElement;
             row += walk.AddtoRow, column += walk.AddtoColumn) {
            if (BlockData* cell = Find(row, column))
                line.push_back(cell);
        }
        KeepIfComplete(std::move(line), lines);
    }
    return lines;
}

} // namespace BlockPuzzle
