#pragma once

#include <string_view>

namespace Server {

struct Game {
    std::string_view id;
    int playSeconds = 0;
    int lowScore = 0; // a stand-in's final score lies between these two
    int highScore = 0;
    bool isDuel = false;
};

/// Null for an unknown ID.
const Game* FindGame(std::string_view id);

} // namespace Server
