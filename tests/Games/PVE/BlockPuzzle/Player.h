#pragma once

#include "PuzzleStage.h"

namespace BlockPuzzle {

/// Plays by dragging. A careful player puts a piece where it completes lines or lies snugly; a careless one where it
/// touches least.
class Player {
public:
    enum class Style { Careful, Careless };

    Player(PuzzleStage& stage, Style style) : m_Stage(stage), m_Style(style) {}

    /// False if no piece fits.
    bool MakeMove();

private:
    int Merit(const BlockManager::Cells& cells) const;

    PuzzleStage& m_Stage;
    Style m_Style;
};

} // namespace BlockPuzzle
