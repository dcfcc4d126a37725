#pragma once

#include "BrenkoGameSDK/Panels/UIResult.h"
#include "BrenkoGameSDK/Records/UserData.h"

namespace protocol {
class PlayerExitResp;
class PractiseGameOverResp;
class PvpGameOverResp;
} // namespace protocol

namespace BrenkoGameSDK {

/// Which result panel a message of the server calls for, and what that shows.
struct ResultView {
    UIResult::ResultType type = UIResult::ResultType::WaitingOpponent;
    UIResult::Data data;
    bool isLand = false;

    void Open(ExchangePlatform& ctrl, const GameData& game) const { UIResult::Create(ctrl, type, data, isLand, game); }
};

ResultView WaitingView(const protocol::PlayerExitResp& answer, const UserData& me, const UserData& opponent);
ResultView PracticeView(const protocol::PractiseGameOverResp& settlement, const UserData& me);
ResultView SettlementView(const protocol::PvpGameOverResp& settlement, const UserData& me, const UserData& opponent,
                          int gameType);

} // namespace BrenkoGameSDK
