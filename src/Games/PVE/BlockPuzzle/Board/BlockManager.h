#pragma once

#include "Games/PVE/BlockPuzzle/Board/BlockData.h"
#include "Games/PVE/BlockPuzzle/Rules/Shapes.h"
#include "Games/PVE/BlockPuzzle/Settings/ThemeManager.h"

namespace BlockPuzzle {

class GameDocument;

/// The board: a record for each of its cells, what fits on them, and which lines are complete.
class BlockManager final : public Themed {
public:
    /// Records of `BlockList`; they hold until the board is rebuilt.
    using Cells = std::vector<BlockData*>;

    /// Missing once the game has been settled.
    static inline Engine::Ref<BlockManager> instance;

    void Bind(Engine::Fields& fields) override { fields("ThemeColors", ThemeColors); }

    /// For a new screen: empty, or as the document has it if the game is to be resumed.
    void InitializeBlocks();
    /// For a new game on the same screen.
    void ReInitializeBlocks();
    void ResetBlocks() { ReInitializeBlocks(); }
    /// Takes back the last move, if there is one, it is complete, and the game goes on.
    void ProcessUndo();

    BlockData* Find(int row, int column);
    /// By the name of a cell's object.
    BlockData* Find(const Engine::SceneObject* cell);
    /// What the shape would cover from that anchor; nothing unless all of it is on the board and empty.
    Cells Footprint(const BlockData* anchor, const Shape& shape);
    bool HasRoomFor(const Shape& shape);

    std::vector<Cells> CompleteColumns();
    std::vector<Cells> CompleteRows();
    std::vector<Cells> CompleteWalks(std::span<const RowColumnData> walks);

    int TotalRows = 10, TotalColumns = 10;
    std::vector<BlockData> BlockList; // row by row
    Engine::Color blockColor;         // of an empty cell
    ThemeColorPair ThemeColors;

private:
    void Created() override;
    void OnThemeChangedEvent(bool isDarkTheme) override;

    void BuildEmptyRecords();
    void RecordAll(Engine::Color color) const;
    void Restore(const GameDocument& document);
    bool IsEmptyColor(Engine::Color color) const;
    std::vector<Cells> CompleteLines(int BlockData::*index, int count);
};

} // namespace BlockPuzzle
