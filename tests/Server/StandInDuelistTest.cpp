#include "Server/StandInDuelist.h"

#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"
#include "Games/PVP/SquareRoad/Lockstep/RandomGenerater.h"
#include "Games/PVP/SquareRoad/LongestChain.h"

#include <gtest/gtest.h>

using namespace BrenkoGameSDK::Games::SquareRoad;

namespace Server {
namespace {

/// Plays Home against the stand-in, whose every chain must be one that a player could have drawn.
bool Beats(int seed, Chain (*choose)(const Board&, Faction))
{
    StandInDuelist standIn(seed);
    Duel duel({}, SeededColors({.RandomSeed = seed}));
    while (!duel.isOver) {
        standIn.Hear(standIn.Hear(ToJson(CheckPointNetworkEvent(Faction::Home))).value());
        EXPECT_EQ(standIn.IsToMove(), duel.mover == Faction::Away);
        const std::string text =
            standIn.IsToMove() ? standIn.Move() : ToJson(RoundInputNetworkEvent(choose(duel.board, duel.mover)));
        standIn.Hear(text);

        const Chain chain = std::get<RoundInputNetworkEvent>(ParseNetworkEvent(text).value()).SelectedActors;
        // The size is raised to at least kShortestChain, so an empty chain passes only when the
        // mover has no legal chain of that length.
        const std::vector<Chain> legal = LegalChains(duel.board, duel.mover, std::max(chain.size(), kShortestChain));
        EXPECT_TRUE(legal.empty() ? chain.empty() : std::ranges::count(legal, chain) == 1) << text;
        duel.PlayRound(chain);
    }
    // Equal hp counts as not beaten.
    return duel.hp.home > duel.hp.away;
}

Chain AnyThree(const Board& board, Faction mover)
{
    const std::vector<Chain> chains = LegalChains(board, mover, kShortestChain);
    return chains.empty() ? Chain() : chains[chains.size() / 2];
}

TEST(StandInDuelist, MostlyBeatsACarelessPlayerAndLosesToOneWhoLooksForLongChains)
{
    constexpr int kMatches = 60;
    int careless = 0, careful = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
        careless += Beats(seed, AnyThree);
        careful += Beats(seed, LongestChain);
    }
    // Of 60 matches, the careless player may win at most 19, and the careful one must win at least
    // 31.
    EXPECT_LT(careless, kMatches / 3);
    EXPECT_GT(careful, kMatches / 2);
}

} // namespace
} // namespace Server
