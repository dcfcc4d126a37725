#pragma once

#include "BrenkoGameSDK/Contract/GameInterfaces.h"

#include <map>

namespace BrenkoGameSDK {

/// Keeps the registry of games.
class GameCtrl {
public:
    /// Replaces an earlier game of that ID. The game is not owned, and must last for as long as it can be asked for.
    static void AddGame(std::string_view gameId, ISmallGameBehaviour* game);

private:
    static std::map<std::string, ISmallGameBehaviour*>& SmallGameDictionary();
};

} // namespace BrenkoGameSDK
