#pragma once

#include "BrenkoGameSDK/GameCtrl.h"

#include <utility>

namespace BrenkoGameSDK {

/// Gives a game's adapter its single instance and its start-up hook.
///
///     class ChessCtrl final : public StandaloneGame, public Adapter<ChessCtrl> { ... };
template <class Game>
class Adapter {
public:
    static Game& Instance()
    {
        static Game instance;
        return instance;
    }

    /// Registers the game under its ID, the first time it is called.
    static void OnClientStart()
    {
        static bool registered = false;
        if (!std::exchange(registered, true))
            GameCtrl::AddGame(Instance().GameID(), &Instance());
    }
};

} // namespace BrenkoGameSDK
