#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace BrenkoGameSDK {

/// The values of the game table's `GameType`.
namespace GameTypes {
constexpr uint8_t kSingleScore = 0; // an IStandaloneGame
constexpr uint8_t kTurnBased = 1;   // an ISquareGame
constexpr uint8_t kLandscape = 2;
constexpr uint8_t kRoundStates = 3; // an ISquareGame that is told the relayed round states
} // namespace GameTypes

struct GameTypeToType {
    void Bind(Engine::Fields& fields);

    std::string GameName, GameNo;
    uint8_t GameType = GameTypes::kSingleScore;
};

/// The game table.
struct Config {
    void Bind(Engine::Fields& fields);
    /// A game that has no row counts as a single-score game.
    uint8_t GetTypeForNo(const std::string& gameNo) const;

    std::vector<GameTypeToType> GameConfig;
};

} // namespace BrenkoGameSDK
