/*
 * Describes awards, found opponents and finished games as records that travel as JSON. Each `Keys`
 * function pairs the members with their JSON names, so a new member needs its line there to be
 * converted. `FromData` and `AwardsOf` build such records from the server's messages instead.
 */
#pragma once

#include "BrenkoGameSDK/Records/JsonData.h"

#include <cstdint>
#include <vector>

namespace protocol {
// Declared only, so that including this header does not compile the generated protobuf code.
// Whoever calls `AwardsOf` needs the header of the message itself.
class PlayerAwardDTO;
class PlayerDTO;
} // namespace protocol

// The outcomes of a search for an opponent and of a game.
namespace BrenkoGameSDK {

// A currency and its amount. It has no `JsonRecord` base, so it cannot convert itself and travels
// inside the lists of other records.
struct AwardResult {
    static constexpr std::string_view kCoin = "coin", kCupCoin = "cup_coin";

    // The amount stays a text, so that a panel can show "0.50" just as it was sent; `Grants`
    // parses it where the number matters.
    std::string currency, amount;

    static AwardResult FromData(const protocol::PlayerAwardDTO& data);
    /// Whether it gives a decimal number above 0 of that currency.
    bool Grants(std::string_view wanted) const;

    static void Keys(auto& self, auto key)
    {
        key("currency", self.currency);
        key("amount", self.amount);
    }
};

/// The award lines of a server message.
std::vector<AwardResult> AwardsOf(const auto& message)
{
    // Any message with a `playerawardlist` will do. The order is kept, and an empty list gives an
    // empty vector.
    std::vector<AwardResult> awards;
    for (const auto& award : message.playerawardlist())
        awards.push_back(AwardResult::FromData(award));
    return awards;
}

struct Message : JsonRecord<Message> {
    int code = 0;
    std::string msg;

    static void Keys(auto& self, auto key)
    {
        key("code", self.code);
        key("msg", self.msg);
    }
};

/// The opponent that a search has found.
struct MatchingData : JsonRecord<MatchingData> {
    int64_t uid = 0;
    std::string nickName, headUrl, countryIcon;
    int gender = 0;
    // Optional, so that a missing message can be told from one with code 0 and no text.
    std::optional<Message> result;

    static void Keys(auto& self, auto key)
    {
        key("uid", self.uid);
        key("nickName", self.nickName);
        key("headUrl", self.headUrl);
        key("countryIcon", self.countryIcon);
        key("gender", self.gender);
        key("result", self.result);
    }
};

struct GameOverData : JsonRecord<GameOverData> {
    int score = 0;
    bool isButton = false, isPractice = false;
    std::optional<Message> result;

    static void Keys(auto& self, auto key)
    {
        key("score", self.score);
        key("isButton", self.isButton);
        key("isPractice", self.isPractice);
        key("result", self.result);
    }
};

struct PracticeResultData : JsonRecord<PracticeResultData> {
    int score = 0;
    std::vector<AwardResult> awardList;

    static void Keys(auto& self, auto key)
    {
        key("score", self.score);
        key("awardList", self.awardList);
    }
};

// One player's line in a result, despite the name; the list itself is `GameResultData::Players`.
struct PlayerResultList : JsonRecord<PlayerResultList> {
    int score = 0, rankNo = 0;
    int64_t uid = 0;
    std::string nickName, avatar, countryIcon;
    int gender = 0;

    static PlayerResultList FromData(const protocol::PlayerDTO& data);

    static void Keys(auto& self, auto key)
    {
        key("score", self.score);
        key("rankNo", self.rankNo);
        key("uid", self.uid);
        key("nickName", self.nickName);
        key("avatar", self.avatar);
        key("countryIcon", self.countryIcon);
        key("gender", self.gender);
    }
};

struct GameResultData : JsonRecord<GameResultData> {
    int playerResult = 0, settlementType = 0;
    std::vector<AwardResult> awardList;
    std::vector<PlayerResultList> Players;

    static void Keys(auto& self, auto key)
    {
        key("playerResult", self.playerResult);
        key("settlementType", self.settlementType);
        key("awardList", self.awardList);
        // Capitalised, unlike the other keys. JSON names are case-sensitive, so it cannot be
        // changed on this side alone.
        key("Players", self.Players);
    }
};

} // namespace BrenkoGameSDK
