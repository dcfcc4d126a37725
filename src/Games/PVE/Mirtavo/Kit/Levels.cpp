/*
 * Builds the Level that a Round starts from out of the authored table. LoadLevel finds the row by
 * its number and joins it to the shape that the row names, so levels can share a shape. The Bind
 * methods tie the table's field names to the structs.
 */
#include "Games/PVE/Mirtavo/Kit/Levels.h"

#include "Engine/Content/Resources.h"

#include <fmt/core.h>

using namespace Engine;

namespace Mirtavo {
namespace {

struct NamedShape {
    void Bind(Fields& fields)
    {
        fields("name", name);
        fields("rows", rows);
    }

    std::string name;
    Shape rows;
};

// Adds only the binding to Goals, so nothing is lost when LoadLevel copies a row's goals into a
// plain Goals.
struct NamedGoals : Goals {
    void Bind(Fields& fields)
    {
        for (size_t kind = 0; kind < counts.size(); ++kind)
            fields(kEnumNames<Candy>[kind], counts[kind]);
    }
};

struct LevelRow {
    void Bind(Fields& fields)
    {
        fields("level", number);
        fields("shape", shape);
        fields("colours", colours);
        fields("moves", moves);
        fields("goals", goals);
        fields("top", topScore);
    }

    int number = 0, colours = 0, moves = 0, topScore = 0;
    std::string shape;
    NamedGoals goals;
};

struct LevelTable {
    void Bind(Fields& fields)
    {
        fields("shapes", shapes);
        fields("levels", levels);
    }

    const Shape& ShapeNamed(const std::string& name) const
    {
        for (const NamedShape& shape : shapes) {
            if (shape.name == name)
                return shape.rows;
        }
        // A wrong shape name shows up only when a level that uses it is loaded.
        throw ContentError(fmt::format("The candy levels have no shape \"{}\"", name));
    }

    std::vector<NamedShape> shapes;
    std::vector<LevelRow> levels;
};

} // namespace

Level LoadLevel(int number)
{
    const auto table = Resources::LoadTable<LevelTable>("Mirtavo/Levels");
    for (const LevelRow& row : table.levels) {
        // The shape is copied into the Level, because the table that holds it ends with this call.
        if (row.number == number)
            return {number, table.ShapeNamed(row.shape), row.colours, row.moves, row.goals, row.topScore};
    }
    throw ContentError(fmt::format("There is no candy level {}", number));
}

} // namespace Mirtavo
