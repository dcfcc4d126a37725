/*
 * Turns a server answer and the player profiles into the type and data of a result panel.
 * WaitingView, PracticeView and SettlementView each build a fresh ResultView and keep no state, so
 * opening it is left to the caller. Pictures come from the profiles, while the player's own score
 * comes from the message.
 */
#include "BrenkoGameSDK/Panels/ResultViews.h"

#include "BrenkoGameSDK/Config.h"
#include "Engine/Core/Log.h"
#include "Protocol/protocol.pb.h"

namespace BrenkoGameSDK {
namespace {

using enum UIResult::ResultType;

constexpr int kByScore = 1, kByRanking = 2;

/// One player's fields of a result, in their order. A medal takes the flag's place.
auto FieldsOf(const UserData& profile, int score, const std::string& nickName)
{
    using enum UIResult::CountryType;
    // The choice rests on the sprite and not on its URL, so until a medal's picture is stored in
    // the profile the country's is used, even if that is null.
    const bool hasMedal = profile.medalIcon != nullptr;
    return std::tuple(score, nickName, profile.head, hasMedal ? profile.medalIcon : profile.country,
                      hasMedal ? Medal : Flag);
}

// The members must stand in the order of FieldsOf's tuple, since the assignment pairs them by
// position. Theirs follows the same order.
auto Mine(UIResult::Data& data)
{
    return std::tie(data.myScore, data.myNickName, data.myHead, data.myCountry, data.mycountryType);
}

auto Theirs(UIResult::Data& data)
{
    return std::tie(data.opScore, data.opNickName, data.opHead, data.opCountry, data.opCountryType);
}

UIResult::ResultType TypeOf(const protocol::PvpGameOverResp& settlement, bool isLand)
{
    const auto byOutcome = [outcome = settlement.playerresult()](auto win, auto loss, auto draw) {
        return outcome == 1 ? win : outcome == 2 ? loss : outcome == 3 ? draw : WaitingOpponent;
    };
    // This case comes first because SettlementView sets isLand only for settlements by score,
    // which the next branch would otherwise claim. Settlement type 2 with outcome 3 gives
    // FightRanking_Draw, and an outcome outside 1 to 3 gives WaitingOpponent.
    if (isLand)
        return byOutcome(Landscape_Win, Landscape_Lose, Landscape_Draw);
    if (settlement.settlementtype() == kByScore)
        return byOutcome(FightScore_Win, FightScore_Lose, FightScore_Draw);
    if (settlement.settlementtype() == kByRanking)
        return byOutcome(FightRanking_Win, FightRanking_Lose, FightRanking_Draw);
    Engine::Log::Warning("???data.SettlementType == {}", settlement.settlementtype());
    return WaitingOpponent;
}

} // namespace

ResultView WaitingView(const protocol::PlayerExitResp& answer, const UserData& me, const UserData& opponent)
{
    UIResult::Data data;
    Mine(data) = FieldsOf(me, answer.score(), me.nickName);
    Theirs(data) = FieldsOf(opponent, 0, opponent.nickName);
    return {WaitingOpponent, std::move(data)};
}

ResultView PracticeView(const protocol::PractiseGameOverResp& settlement, const UserData& me)
{
    return {PractiseWin,
            {.myScore = settlement.score(),
             .myNickName = me.nickName,
             .myHead = me.head,
             .opScore = -1,
             .result = -1,
             .awardList = AwardsOf(settlement)}};
}

ResultView SettlementView(const protocol::PvpGameOverResp& settlement, const UserData& me, const UserData& opponent,
                          int gameType)
{
    UIResult::Data data{.result = settlement.playerresult(), .awardList = AwardsOf(settlement)};
    for (const protocol::PlayerDTO& entry : settlement.playerdtolist()) {
        // An entry without its base part is skipped, so that player's fields keep their defaults.
        if (!entry.has_playerbasedto())
            continue;
        const PlayerResultList player = PlayerResultList::FromData(entry);
        if (player.uid == me.uid) {
            Mine(data) = FieldsOf(me, player.score, player.nickName);
        } else {
            // Any uid but the player's own counts as the opponent, and a later entry overwrites an
            // earlier one.
            Theirs(data) = FieldsOf(opponent, player.score, player.nickName);
            data.opState = entry.status();
        }
    }
    const bool isLand = settlement.settlementtype() == kByScore && gameType == GameTypes::kLandscape;
    return {TypeOf(settlement, isLand), std::move(data), isLand};
}

} // namespace BrenkoGameSDK
