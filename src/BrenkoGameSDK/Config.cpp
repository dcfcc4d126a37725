/*
 * Names the game table's fields for `Fields` and looks up a game's type by its number.
 */
#include "BrenkoGameSDK/Config.h"

#include "Engine/Content/Fields.h"
#include "Engine/Core/Log.h"

namespace BrenkoGameSDK {

void GameTypeToType::Bind(Engine::Fields& fields)
{
    fields("GameName", GameName);
    fields("GameNo", GameNo);
    fields("GameType", GameType);
}

void Config::Bind(Engine::Fields& fields)
{
    fields("GameConfig", GameConfig);
}

uint8_t Config::GetTypeForNo(const std::string& gameNo) const
{
    // The first matching row wins if a number appears twice.
    for (const GameTypeToType& row : GameConfig) {
        if (row.GameNo == gameNo)
            return row.GameType;
    }
    Engine::Log::Warning("配置表中没有这个gameNo：{}", gameNo);
    return GameTypes::kSingleScore;
}

} // namespace BrenkoGameSDK
