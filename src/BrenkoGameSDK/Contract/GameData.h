#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BrenkoGameSDK {

struct GamePlayerInfo {
    int64_t userId = 0;
    std::string name;
    std::string avatar; // a URL
    std::string country;
    std::string countryIcon; // a URL
    int gender = 0;
    int point = 0;
    int rank = 0;
    int index = 0;        // the seat; 0 until the game starts, and in practice
    int friendStatus = 0; // likewise, and 0 for the local player
};

/// What a game is loaded and started with. A matched or room game learns its time and seed only at the start.
struct GameData {
    int time = 0; // seconds of play
    int seed = 0;
    int64_t userId = 0; // the local player
    std::string extra;
    /// Never null. Copies share the list, so a game that keeps it from its load sees the seats of the start.
    std::shared_ptr<std::vector<GamePlayerInfo>> playerInfos = std::make_shared<std::vector<GamePlayerInfo>>();
};

} // namespace BrenkoGameSDK
