#pragma once

#include "Engine/UI/Image.h"

namespace BlockPuzzle {

/// A cell of the board.
struct BlockData {
    bool IsAt(int row, int column) const { return rowId == row && columnId == column; }
    void Show(Engine::SpritePtr picture, Engine::Color tint = Engine::kWhite) const
    {
        block->sprite = std::move(picture);
        block->color = tint;
    }

    int blockId = 0;
    int rowId = 0;
    int columnId = 0;
    bool isFilled = false;
    /// Its object also carries the cell's name and collider, and a bomb's label as its only child.
    Engine::Ref<Engine::Image> block;
};

struct BombModedetails {
    BlockData block;
    int counter = 0; // moves left
};

/// A diagonal of the hexagon board: a walk that ends beyond the last row or the last column.
struct RowColumnData {
    void Bind(Engine::Fields& fields)
    {
        fields("RowStartIndex", RowStartIndex);
        fields("columnStartIndex", columnStartIndex);
        fields("AddtoRow", AddtoRow);
        fields("AddtoColumn", AddtoColumn);
        fields("rowLastElement", rowLastElement);
        fields("columnLastElement", columnLastElement);
    }

    int RowStartIndex = 0, columnStartIndex = 0;
    int AddtoRow = 1, AddtoColumn = 0;
    int rowLastElement = 8, columnLastElement = 8;
};

} // namespace BlockPuzzle
