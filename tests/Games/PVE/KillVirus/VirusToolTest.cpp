/*
 * Checks the free functions that give viruses their health, colour, family size, coins, label text
 * and angles, without any scene. Random functions are drawn from thousands of times and judged by
 * the set of values that turns up, while the others are compared with tables. Several tables end
 * with a kind, colour or split outside the valid range.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace KillVirus {
namespace {

using namespace VirusTool;
using enum VirusName;

/// Every value that many draws give.
template <class Draw>
std::set<int> Outcomes(Draw draw)
{
    // The fixed seed gives the same draws on each run, so a rare value cannot be missed on one run
    // and found on another.
    Engine::Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i)
        seen.insert(static_cast<int>(draw()));
    return seen;
}

TEST(VirusTool, DrawsHealthWithinTheShareOfItsColour)
{
    const struct {
        VirusName kind;
        int level, color, least, most;
    } cases[] = {
        {NormalVirus, 1, 0, 70, 139}, {SwallowVirus, 2, 0, 142, 283}, {NormalVirus, 1, 8, 1, 6},
        {DartVirus, 5, 7, 42, 127},   {VirusName{0}, 3, 0, 0, 0},     {NormalVirus, 3, 9, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("kind {}, level {}, colour {}", static_cast<int>(c.kind), c.level, c.color));
        const auto seen = Outcomes([&] { return GetVirusHealthByColorLevel(c.kind, c.level, ColorLevel{c.color}); });
        EXPECT_EQ(*seen.begin(), c.least);
        EXPECT_EQ(*seen.rbegin(), c.most);
    }
}

TEST(VirusTool, CutsTheColourBandsFromTheirOwnTotal)
{
    // The bands are shares of 110: half of it, 55, is still Level0 and 54.5 is Level1. Above the
    // total the answer drops to Level8, so this does not undo GetVirusHealthByColorLevel, which
    // draws up to 139 for Level0 at the same level.
    const std::pair<float, int> cases[] = {{111, 8}, {110, 0}, {55, 0}, {54.5f, 1}, {44, 1}, {43, 2}, {38, 2},
                                           {33, 3},  {27, 4},  {22, 5}, {16, 6},    {15, 7}, {5, 7},  {4, 8}};
    for (const auto& [health, color] : cases)
        EXPECT_EQ(GetVirusColorLevel(NormalVirus, 1, health), ColorLevel{color}) << health;
    EXPECT_EQ(GetVirusColorLevel(RegenerativeVirus, 10, 300), ColorLevel::Level0);
    EXPECT_EQ(GetVirusColorLevel(VirusName{17}, 1, 60), ColorLevel::Level8);
}

TEST(VirusTool, ChildrenAreNeverOfAStrongerColour)
{
    const std::set<int> byParent[] = {{1, 2},    {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6},
                                      {5, 6, 7}, {6, 7},    {7, 8},    {8}};
    for (int parent = 0; parent < kColorLevels; ++parent)
        EXPECT_EQ(Outcomes([&] { return GetColorLevel(ColorLevel{parent}); }), byParent[parent]) << parent;
}

TEST(VirusTool, CountsWholeFamilies)
{
    // A family is the virus and all its descendants: 1 + 2 * 7 = 15 when it divides in two, 1 + 3
    // * 13 = 40 when in three.
    const int ofTwo[] = {1, 3, 7, 15, 31, 0}, ofThree[] = {1, 4, 13, 40, 121, 0};
    for (int split = 0; split < 6; ++split) {
        EXPECT_EQ(GetChildSplit(SplitLevel{split}, DartVirus), ofTwo[split]);
        EXPECT_EQ(GetChildSplit(SplitLevel{split}, ThreePointsVirus), ofThree[split]);
    }
    EXPECT_EQ(GetSplit(SplitLevel::Level3, ThreePointsVirus), 12);
    EXPECT_EQ(GetSplit(SplitLevel{5}, NormalVirus), 0);
}

TEST(VirusTool, PaysAboutTheLevelForADeath)
{
    EXPECT_EQ(Outcomes([] { return GetVirusDeathCoin(1); }), std::set{1});
    EXPECT_EQ(Outcomes([] { return GetVirusDeathCoin(8); }), (std::set{6, 7, 8, 9, 10}));
}

TEST(VirusTool, ShortensLargeNumbers)
{
    // The unit is chosen before rounding, so 999'999 stays in thousands and becomes 1000.0K.
    const std::pair<int, const char*> cases[] = {{-5, "-5"},     {1000, "1000"},       {1001, "1.0K"},
                                                 {1500, "1.5K"}, {999'999, "1000.0K"}, {2'500'000, "2.5M"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GetStrByIntger(value), text);
}

TEST(VirusTool, SpreadsAnglesOnlyWhereTheyFit)
{
    // Four angles at least 90 apart just fill the circle, which fixes the last at 270 past the
    // first. Four times 100 exceeds 360, so there is no answer.
    const std::vector<float> angles = GetRandomAngles(4, 90).value();
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_LE(angles[0], 90);
    EXPECT_NEAR(angles[3] - angles[0], 270, 1e-3);
    EXPECT_FALSE(GetRandomAngles(4, 100));
}

} // namespace
} // namespace KillVirus
