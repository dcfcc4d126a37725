#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/BlockPuzzle/Rules/Shapes.h"

namespace BlockPuzzle {

/// "Block_3_7"
std::string CellName(int row, int column);

/// Lays out a board's cells as children of its object. It must be listed before the components that look for them.
class CreateMap final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void ResetBoard();
    void Clear();

private:
    void Created() override { ResetBoard(); }

    Lattice m_Lattice = Lattice::Hexagon;
    std::vector<int> RowCount; // the cells of each row, from the top
    Engine::Vec3 FirstPiecesv3{0};
    Engine::Template FirstObject;
    float RowSpacing = 0, ColumnSpacing = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> All;
};

} // namespace BlockPuzzle
