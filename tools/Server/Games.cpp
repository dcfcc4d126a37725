/*
 * Holds the fixed table of games and finds one by its id.
 */
#include "Server/Games.h"

#include <algorithm>

namespace Server {
namespace {

// The columns are id, playing time in seconds, lowest and highest score. The duel leaves both
// scores at 0.
constexpr Game kGames[] = {
    {"VIRUS_SHOOTER", 180, 300, 1500},
    {"QUORVELLE", 120, 3500, 10500},
    {"CLASSIC_BLOCK_PUZZLE", 180, 1200, 4000},
    {"HEXAGON_BLOCK_PUZZLE", 180, 1200, 4000},
    {"G_2048", 180, 700, 1700},
    {"FLITWING", 180, 3, 24},
    {"CANDY_MATCH", 180, 4500, 8000},
    {.id = "ZARQUAD", .playSeconds = 420, .isDuel = true},
};

} // namespace

// The pointer leads into the constant table, so it can be kept and compared.
const Game* FindGame(std::string_view id)
{
    const auto* game = std::find_if(std::begin(kGames), std::end(kGames), [&](auto& each) { return each.id == id; });
    return game == std::end(kGames) ? nullptr : game;
}

} // namespace Server
