/*
 * Turns the server's award and player messages into plain records, and decides whether an award
 * counts.
 */
#include "BrenkoGameSDK/Records/ResultRecords.h"

#include "Protocol/protocol.pb.h"

#include <charconv>
#include <cmath>

namespace BrenkoGameSDK {

AwardResult AwardResult::FromData(const protocol::PlayerAwardDTO& data)
{
    return {data.currency(), data.amount()};
}

bool AwardResult::Grants(std::string_view wanted) const
{
    double value = 0;
    const char* end = amount.data() + amount.size();
    // The number must fill the whole text: "12.5" passes, "12a" stops early and "inf" is not
    // finite. An empty text does reach its end, but leaves the value at 0, which the last test
    // turns down.
    const bool isNumber = std::from_chars(amount.data(), end, value).ptr == end && std::isfinite(value);
    return currency == wanted && isNumber && value > 0;
}

PlayerResultList PlayerResultList::FromData(const protocol::PlayerDTO& data)
{
    const protocol::PlayerBaseDTO& profile = data.playerbasedto();
    return {.score = data.score(),
            .rankNo = data.rankno(),
            .uid = profile.uid(),
            .nickName = profile.nickname(),
            .avatar = profile.avatar(),
            .countryIcon = profile.countryicon(),
            .gender = profile.gender()};
}

} // namespace BrenkoGameSDK
