#include "BrenkoGameSDK/GameCtrl.h"

#include "Engine/Core/Log.h"

using namespace Engine;

namespace BrenkoGameSDK {

std::map<std::string, ISmallGameBehaviour*>& GameCtrl::SmallGameDictionary()
{
    static std::map<std::string, ISmallGameBehaviour*> games;
    return games;
}

void GameCtrl::AddGame(std::string_view gameId, ISmallGameBehaviour* game)
{
    Log::Info("添加游戏ID: gameId  ==  {}", gameId);
    if (!SmallGameDictionary().insert_or_assign(std::string(gameId), game).second)
        Log::Warning("重复添加相同的游戏ID: gameId  ==  {}", gameId);
}

} // namespace BrenkoGameSDK
