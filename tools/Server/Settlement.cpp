/*
 * Settles a duel's end: two numbers compare into an outcome, which picks a fixed prize, while a
 * device's JSON account is parsed separately, with no shared state.
 */
#include "Server/Settlement.h"

#include <nlohmann/json.hpp>

namespace Server {
namespace {

Awards Prize(int coins, int cups)
{
    Awards awards;
    for (const auto& [currency, amount] : {std::pair{"coin", coins}, {"cup_coin", cups}}) {
        // A zero amount gets no entry, so a loss, Prize(10, 0), yields one coin award.
        if (amount == 0)
            continue;
        protocol::PlayerAwardDTO& award = *awards.Add();
        award.set_currency(currency);
        award.set_amount(std::to_string(amount));
    }
    return awards;
}

} // namespace

Outcome Compare(int own, int other)
{
    if (own == other)
        return Outcome::Draw;
    return own > other ? Outcome::Win : Outcome::Loss;
}

Awards AwardsFor(Outcome outcome)
{
    if (outcome == Outcome::Win)
        return Prize(120, 15);
    return outcome == Outcome::Draw ? Prize(60, 5) : Prize(10, 0);
}

Awards PracticeAwards()
{
    return Prize(20, 0);
}

std::optional<DuelReport> DuelReport::Parse(const std::string& json)
{
    // Malformed text throws nothing here: it gives a discarded value, on which contains() is
    // false, so the loop returns nullopt.
    const auto report = nlohmann::json::parse(json, nullptr, false);
    for (const char* key : {"RemainRound", "HomeHP", "AwayHP", "win"}) {
        if (!report.contains(key) || !report[key].is_number_integer())
            return std::nullopt;
    }
    return DuelReport{report["RemainRound"], {report["HomeHP"], report["AwayHP"]}, report["win"]};
}

} // namespace Server
