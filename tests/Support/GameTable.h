#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Testing {

struct ListedGame {
    std::string id;
    bool isDuel = false; // and so has neither a practice nor an exit button

    friend void PrintTo(const ListedGame& game, std::ostream* out) { *out << game.id; }
};

/// The rows of the client's game table. It needs no Runtime, so tests can take their parameters from it.
const std::vector<ListedGame>& GameTable();

} // namespace Testing
