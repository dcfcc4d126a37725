/*
 * Turns a table of drawn pieces into ready templates. Each drawing is parsed into a shape and
 * expanded into its orientations, and for each of these a copy of the base piece is filled with
 * cell images, and with outline images where the table has them. The Block on it then receives the
 * shape, weight and colour name it needs in play.
 */
#include "Games/PVE/BlockPuzzle/Pieces/PieceSet.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"
#include "Games/PVE/BlockPuzzle/Pieces/Block.h"

#include <fmt/core.h>

namespace BlockPuzzle {

using namespace Engine;

namespace {

// One drawing of the table. ParseShape reads `rows`, and `weight` goes to each of its
// orientations.
struct PieceKind {
    void Bind(Fields& fields)
    {
        fields("name", name);
        fields("color", color);
        fields("weight", weight);
        fields("rows", rows);
    }

    std::string name;
    BlockColorName color = BlockColorName::RED;
    int weight = 1;
    std::vector<std::string> rows;
};

struct PieceSet {
    void Bind(Fields& fields)
    {
        fields("lattice", lattice);
        fields("piece", piece);
        fields("cell", cell);
        fields("outline", outline);
        fields("spacing", spacing);
        fields("kinds", kinds);
    }

    /// Where the cells lie when the whole is centred.
    std::vector<Vec2> Layout(const Shape& shape) const
    {
        // On a hexagon each row down shifts half a cell left, as CreateMap does with the board's
        // rows, so a piece matches the cells beneath it. Row 1, column 0 lies at (-0.5, -1) times
        // the spacing.
        const float shear = lattice == Lattice::Hexagon ? 0.5f : 0;
        std::vector<Vec2> places;
        Box bounds; // the anchor lies at the origin
        for (const auto& [row, column] : shape) {
            const Vec2 place = places.emplace_back(Vec2(column - shear * row, -row) * spacing);
            bounds = {glm::min(bounds.min, place), glm::max(bounds.max, place)};
        }
        // Cells at 0, 10 and 20 have their centre at 10 and move to -10, 0 and 10.
        for (Vec2& place : places)
            place -= bounds.Center();
        return places;
    }

    std::unique_ptr<SceneObject> Build(const PieceKind& kind, const Shape& shape, int id) const
    {
        std::unique_ptr<SceneObject> root = CopyOf(*piece);
        SceneObject& container = root->Child(Block::kContainer);
        // The outline goes in before the cells, because Block takes child 0 for it and counts
        // cells from child 1.
        SceneObject* rims = outline ? &container.Adopt(std::make_unique<SceneObject>("Outline")) : nullptr;
        // The index that the shape's first cell is about to get; its image becomes the piece's
        // anchor.
        const int anchorIndex = container.ChildCount();
        for (const Vec2& place : Layout(shape)) {
            if (rims)
                rims->Adopt(CopyOf(*outline)).SetLocalPosition({place, 0});
            SceneObject& image = container.Adopt(CopyOf(*cell));
            image.SetLocalPosition({place, 0});
            image.Get<Image>().sprite = GameBlockColors::instance->PictureOf(kind.color);
        }

        Block& block = root->Get<Block>();
        // Comes after the loop, since BlockShape reads the colour of an image that must exist by
        // then.
        block.ObjectDetails = BlockShape(id, shape, container.Child(anchorIndex));
        block.blockProbability = kind.weight;
        block.thisBlockColorName = kind.color;
        return root;
    }

    Lattice lattice = Lattice::Square;
    Template piece, cell;
    Template outline; // of one cell; only hexagon pieces have it
    Vec2 spacing{0};
    std::vector<PieceKind> kinds;
};

} // namespace

std::vector<Template> BuildPieceTemplates(std::string_view table)
{
    const auto set = Resources::LoadTable<PieceSet>(table);
    std::vector<Template> templates;
    for (const PieceKind& kind : set.kinds) {
        int orientation = 0;
        for (const Shape& shape : Orientations(ParseShape(kind.rows, set.lattice), set.lattice)) {
            // The id is the list's size before the piece is added, and so equals its index there.
            std::unique_ptr<SceneObject> piece = set.Build(kind, shape, static_cast<int>(templates.size()));
            // Numbers start again at 0 for each drawing. Saved games look pieces up by these
            // names, so renaming or reordering changes what they find.
            piece->SetName(fmt::format("{}_{}", kind.name, orientation++));
            templates.push_back(std::move(piece));
        }
    }
    return templates;
}

} // namespace BlockPuzzle
