/*
 * Pins down the exact numbers of the seeded generator, since peers must draw the same ones from
 * the same seed, and checks its extremes. The shared generator is tested for its bounds and the
 * form of its ids.
 */
#include "Engine/Core/Random.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace Engine {
namespace {

TEST(SeededRandom, DrawsTheSequenceThatPeersDraw)
{
    // The sign of a seed makes no difference: both must give this one sequence.
    for (const int seed : {1, -1}) {
        SeededRandom random(seed);
        std::vector<int> draws;
        while (draws.size() < 12)
            draws.push_back(random.Next(0, 4));
        EXPECT_THAT(draws, testing::ElementsAre(0, 0, 1, 3, 2, 1, 1, 3, 0, 2, 0, 0));
    }
}

TEST(SeededRandom, LargeSeedsWrapTheirDifferencesAsPeersDo)
{
    using Limits = std::numeric_limits<int32_t>;
    // Both lists come from one generator, the whole-range draws following the three plain ones.
    // From the lowest to the highest int is 4294967295, which does not fit into 32 bits.
    const struct {
        int32_t seed;
        std::array<int32_t, 3> draws, wholeRangeDraws;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}, {1198642030, -1200195959, 949569751}},
        {2000000000, {224431583, 2141996799, 1553033465}, {-1565626966, -1984355346, -154654272}},
        {Limits::min(), {1559595546, 1755192844, 1649316172}, {1198642030, -1200195957, 949569751}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        SeededRandom random(c.seed);
        for (const int32_t draw : c.draws)
            EXPECT_EQ(random.Next(), draw);
        for (const int32_t draw : c.wholeRangeDraws)
            EXPECT_EQ(random.Next(Limits::min(), Limits::max()), draw);
    }
}

TEST(SeededRandom, ExtremeSeedsAndRangesStayInBounds)
{
    using Limits = std::numeric_limits<int32_t>;
    // The lowest int has no positive counterpart in 32 bits; it must draw like the highest.
    SeededRandom lowest(Limits::min()), highest(Limits::max());
    std::set<bool> signs;
    for (int i = 0; i < 200; ++i) {
        const int32_t draw = lowest.Next();
        EXPECT_GE(draw, 0);
        EXPECT_EQ(draw, highest.Next());
    }
    for (int i = 0; i < 50; ++i)
        signs.insert(lowest.Next(Limits::min(), Limits::max()) < 0);
    // Both signs have turned up, so the whole range is not cut to one half.
    EXPECT_EQ(signs.size(), 2);
    EXPECT_THROW(lowest.Next(1, 0), std::invalid_argument);
}

TEST(SeededRandom, ARangeOfOneValueStillTakesADraw)
{
    SeededRandom a(7), b(7);
    EXPECT_EQ(a.Next(3, 3), 3);
    // Spends one draw, as the range from 3 to 3 did. Were that skipped, the two would be out of
    // step from here on.
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound)
{
    std::set<int> seen;
    // A fixed seed makes the hundred draws the same in each run, so the test cannot fail by
    // chance.
    Random::Seed(1);
    for (int i = 0; i < 100; ++i)
        seen.insert(Random::Int(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(4, 4), 4);
    EXPECT_THAT(Random::UniqueId(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace Engine
