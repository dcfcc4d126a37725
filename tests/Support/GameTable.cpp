/*
 * Reads the game table from the asset folder on the first call and serves the same list from then
 * on.
 */
#include "Support/GameTable.h"

#include "BrenkoGameSDK/Config.h"
#include "Engine/Os/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {

const std::vector<ListedGame>& GameTable()
{
    static const std::vector<ListedGame> table = [] {
        std::ifstream file(Engine::AssetFolder() + "/Brenko_Platform/Resources/GameConfig.table");
        // A missing or malformed file throws here, which leaves the static unset, so the next call
        // tries again.
        const auto config = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        std::vector<ListedGame> games;
        for (const auto& row : config.at("GameConfig"))
            games.push_back({row.at("GameNo"), row.at("GameType") == BrenkoGameSDK::GameTypes::kTurnBased});
        return games;
    }();
    return table;
}

} // namespace Testing
