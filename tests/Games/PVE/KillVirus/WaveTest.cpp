/*
 * Follows waves from the drawing of a plan to the end of a level. The plan tests load a plan into
 * the static state of WaveVirusDataAdapter and read its two waves, with no scene. The scene tests
 * let the spawner bring the viruses in, kill them, and watch for the second wave, the progress
 * figure and the step to the next level. What links the two is the number of bodies, descendants
 * included: Load returns it, GameStart takes it, and the kills must add up to it.
 */
#include "Games/PVE/KillVirus/VirusStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PartActions.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/WaveVirusData.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <limits>
#include <set>
#include <thread>

namespace KillVirus {
namespace {

using namespace Engine;
using namespace testing;
using enum VirusName;
using Plan = WaveVirusDataAdapter;

Wave WaveAt(int index)
{
    // The index is shared static state and stays set after the call, as does the plan that the
    // last Load left.
    Plan::WaveIndex = index;
    return Plan::GetWaveVirus();
}

/// How often each value of a field comes up in the first waves of many plans.
template <class T>
std::map<T, int> Tally(int level, T WaveVirusItem::*field)
{
    Random::Seed(1);
    std::map<T, int> counts;
    for (int plan = 0; plan < 100; ++plan) {
        Plan::Load(level);
        // Only the first wave is counted; a boss comes in the second and so does not distort the
        // tally.
        for (const WaveVirusItem& item : WaveAt(0))
            ++counts[item.*field];
    }
    return counts;
}

TEST(WavePlan, SplitsALevelIntoTwoWavesWithTheBossLastButOne)
{
    const struct {
        int level;
        size_t first, second;
        std::optional<VirusName> boss;
        std::optional<int> bodies; // unless it depends on the kinds that are drawn
    } cases[] = {{1, 11, 4, {}, 25},
                 {2, 21, 8, CureVirus, 103},
                 {4, 45, 14, SlowDownVirus, 201},
                 {9, 105, 29, TrackingVirus, {}},
                 {50, 3195, 802, ThreePointsVirus, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const int bodies = Plan::Load(c.level);
        EXPECT_EQ(bodies, c.bodies.value_or(bodies));
        EXPECT_EQ(Plan::IsShowBoss(), c.boss.has_value());
        EXPECT_EQ(WaveAt(0).size(), c.first);
        const Wave second = WaveAt(1);
        ASSERT_EQ(second.size(), c.second);
        // A boss is told by its size, Level5. At level 1 the item in this place must be smaller,
        // which yields no boss.
        const WaveVirusItem& lastButOne = second[second.size() - 2];
        EXPECT_EQ(lastButOne.SplitLevel == SplitLevel::Level5 ? std::optional(lastButOne.VirusName) : std::nullopt,
                  c.boss);
    }
}

TEST(WavePlan, BringsInMoreKindsAndStrongerColoursWithTheLevel)
{
    for (const auto& [level, kinds] : {std::pair(2, 2u), {3, 4u}, {4, 4u}, {5, 12u}, {8, 12u}}) {
        const auto counts = Tally(level, &WaveVirusItem::VirusName);
        EXPECT_EQ(counts.size(), kinds) << level;
        // The map is sorted, so N different kinds with N as the highest means that exactly the
        // kinds 1 to N occur.
        EXPECT_EQ(counts.rbegin()->first, VirusName(kinds)) << level;
    }
    const auto kinds = Tally(8, &WaveVirusItem::VirusName);
    EXPECT_NEAR(1.0 * kinds.at(ThreePointsVirus) / kinds.at(CureVirus), 4, 0.6);
    EXPECT_EQ(Tally(2, &WaveVirusItem::ColorLevel).begin()->first, ColorLevel::Level5);
    EXPECT_EQ(Tally(3, &WaveVirusItem::ColorLevel).size(), 9u);
}

TEST(WavePlan, AFixedBossIsLeftOutOfItsLevelAndTheLastDrawnOneIsCommon)
{
    Plan::Load(70);
    const auto kinds = Tally(9, &WaveVirusItem::VirusName);
    EXPECT_EQ(kinds.size(), 15u);
    EXPECT_FALSE(kinds.contains(TrackingVirus));
    EXPECT_GT(kinds.at(DartVirus), 3 * kinds.at(VampireVirus));

    Plan::Load(10);
    const VirusName boss = WaveAt(1).end()[-2].VirusName;
    // The boss's kind should take 20 parts of 110, about 581 of 3195. An even share among 16 kinds
    // would be about 200, far outside the margin of 100.
    EXPECT_NEAR(std::ranges::count(WaveAt(0), boss, &WaveVirusItem::VirusName), 3195 * 20 / 110, 100);
}

TEST(PropRoll, GivesNothingThreeTimesInFourAndNeverTheKindsWithoutOdds)
{
    std::map<std::string_view, int> counts;
    for (int i = 0; i < 26'500; ++i)
        ++counts[VirusTool::GetPropName(1)];
    // The expected counts add up to the 26'500 rolls, and any name missing from the list fails the
    // match.
    const auto about = [](const char* name, int count) { return Pair(name, AllOf(Gt(count - 400), Lt(count + 400))); };
    EXPECT_THAT(counts, UnorderedElementsAre(about("None", 20'000), about("Active", 1000), about("Big", 1000),
                                             about("CallFriend", 1500), about("LimitMove", 1000),
                                             about("ReinforceShootPower", 1500), about("Weaken", 500)));
}

class Spawner : public VirusStage {
protected:
    void SetUp() override
    {
        // Replaces the idle arena of VirusStage with a level that really runs. The ship must
        // neither die nor shoot, and bullets already fired are moved far above the field, so that
        // viruses die only by the test's own hand.
        PlayLevel(1);
        Ship().Invincible = true;
        SetMainGun(false);
        for (SceneObject* bullet : Named("BulletBlue"))
            bullet->SetPosition({0, 100, 0});
    }

    /// Answers how many that took.
    static int KillDownTo(size_t left)
    {
        int kills = 0;
        // The live viruses are read anew on each pass, so children bred by a kill are killed and
        // counted too.
        for (; Alive().size() > left; ++kills)
            Kill(Alive().back());
        return kills;
    }
};

TEST_F(Spawner, TheSecondWaveComesWhenOneIsLeftAndTheLevelEndsWithItsLastDescendant)
{
    ASSERT_TRUE(StepUntil([] { return !Alive().empty(); }, 0.82));
    EXPECT_GT(PlaceOf(Alive()[0]).y, VirusTool::TopY);
    EXPECT_LT(Alive()[0]->VirusMove().MoveDirection.y, -0.93f);

    StepSeconds(12);
    EXPECT_THAT(Alive(), SizeIs(11));
    int kills = KillDownTo(2);
    StepSeconds(2);
    EXPECT_THAT(Alive(), SizeIs(2));

    kills += KillDownTo(0);
    EXPECT_EQ(Game().State(), VirusGameState::GamePlay);
    StepSeconds(4);
    EXPECT_THAT(Alive(), SizeIs(4));
    kills += KillDownTo(0);
    EXPECT_EQ(kills, 25);
    EXPECT_EQ(VirusGameDataAdapter::GetLevel(), 2);
}

TEST_F(Spawner, AnEmptyFieldStartsNothingWhileAWaveIsStillArriving)
{
    for (int arrived = 0; arrived < 10; ++arrived) {
        ASSERT_TRUE(StepUntil([] { return !Alive().empty(); }));
        // The field is emptied ten times while the first wave of 11 is still arriving. The single
        // virus found later is its eleventh; a second wave started early would have added to it.
        Dismiss(Alive()[0]);
    }
    StepSeconds(5);
    EXPECT_THAT(Alive(), SizeIs(1));
}

TEST_F(Spawner, NoWaveStartsAfterGameOver)
{
    StepSeconds(12);
    Game().GameOver();
    KillDownTo(0);
    StepSeconds(3);
    EXPECT_THAT(Alive(), IsEmpty());
}

using Progress = VirusStage;

TEST_F(Progress, CountsWhatIsBredAndWhatIsSwallowedButNeverRises)
{
    const auto shown = [] { return TextOf("Progress/Percent"); };
    const Life first = Place({-4, 0}, 1), second = Place({4, 0}, 1); // 25 are planned, so 27 bodies
    Kill(first);
    // 26 of 27 bodies are left, 96.3 percent, and the figure is rounded up.
    EXPECT_EQ(shown(), "97%");

    Place({0, 5}, 50, SwallowVirus, SplitLevel::Level5);
    const Life prey = Place({0, 5}, 1, SwallowVirus, SplitLevel::Level4);
    Kill(second);
    // The two new families add 31 and 15 bodies to the 27. 71 of 73 is 97.3 percent, which would
    // round up to 98, but the figure may not rise.
    EXPECT_EQ(shown(), "97%") << "2 of 73 are gone";

    ASSERT_TRUE(StepUntil([&] { return !prey; }));
    for (int i = 0; i < 7; ++i)
        Kill(Place({4, 0}, 1));
    EXPECT_EQ(shown(), "90%") << "10 of 73 - 14 + 31 + 7";
}

/// Aborts the run if the frame does not end within 30 s, so that a step that spins fails at once rather than at the
/// suite's time limit.
void StepOrAbort(Testing::Stage& stage)
{
    std::promise<void> stepped;
    std::thread watchdog([over = stepped.get_future()] {
        if (over.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
            std::fputs("A frame did not end within 30 seconds\n", stderr);
            std::abort();
        }
    });
    stage.Step();
    // This has to come before the join: it releases the watchdog, which would otherwise wait out
    // its 30 seconds and abort a run that was fine.
    stepped.set_value();
    watchdog.join();
}

using Shortest = VirusStage;

TEST_F(Shortest, AJawLegOfAnyTimeEndsWithinItsFrame)
{
    constexpr float kStroke = 0.4f;
    // Each row gives a swallower's jaw a leg time. A leg of no time stands at either end in turn, and one far below a
    // frame lands anywhere between them; the last row glides again.
    const struct {
        float legSeconds;
        // A leg of 0.5 s takes 30 frames, hence the stride of a thirtieth. With the smallest float
        // as leg time, the number of legs in a frame is too large for a float.
        std::optional<float> stride; // the jaw's move from one frame to the next
    } cases[] = {{0, kStroke}, {1e-10f, {}}, {std::numeric_limits<float>::denorm_min(), {}}, {0.5f, kStroke / 30}};

    auto& jaw = PartOf(Place({0, 5}, 100, SwallowVirus), "Mouth/Top").Get<VirusPingPongAction>();
    const auto height = [&] { return jaw.Object().LocalPosition().y; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.legSeconds << " s a leg");
        jaw.Initi(-kStroke * kUp, Vec3(0), c.legSeconds);
        // One frame runs before measuring, so each stride is taken between two frames of the newly
        // set motion.
        StepOrAbort(*this);
        for (int frame = 0; frame < 3; ++frame) {
            const float before = height();
            StepOrAbort(*this);
            EXPECT_THAT(height(), AllOf(Ge(-kStroke), Le(0)));
            if (c.stride)
                EXPECT_NEAR(std::abs(height() - before), *c.stride, 1e-4f);
        }
    }
}

TEST(WavePlan, APlanOfUnderThreeVirusesAllComesSecond)
{
    using enum SplitLevel;
    const WaveVirusItem virus{NormalVirus, Level1, ColorLevel::Level0}, boss{CureVirus, Level5, ColorLevel::Level0};
    // Level1 stands for a planned virus and Level5 for the boss, so the sizes show the order. Up
    // to two planned viruses all go to the second wave, where one follows the boss; the third is
    // the first to fill the opening wave. There are two waves even when both are empty.
    const struct {
        size_t planned;
        bool hasBoss;
        std::vector<SplitLevel> first, second;
    } cases[] = {{0, false, {}, {}},
                 {0, true, {}, {Level5}},
                 {1, true, {}, {Level5, Level1}},
                 {2, true, {}, {Level1, Level5, Level1}},
                 {3, true, {Level1}, {Level1, Level5, Level1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planned);
        const std::vector<Wave> waves =
            Plan::SplitWaves(Wave(c.planned, virus), c.hasBoss ? std::optional(boss) : std::nullopt);
        ASSERT_THAT(waves, SizeIs(2));
        for (int i = 0; i < 2; ++i) {
            std::vector<SplitLevel> sizes;
            for (const WaveVirusItem& item : waves[i])
                sizes.push_back(item.SplitLevel);
            EXPECT_EQ(sizes, i == 0 ? c.first : c.second);
        }
    }
}

struct ShortPlan {
    size_t planned;
    bool hasBoss;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
    // failed test.
    friend void PrintTo(const ShortPlan& plan, std::ostream* out)
    {
        *out << plan.planned << (plan.hasBoss ? " and a boss" : "");
    }
};

class ShortPlans : public VirusStage, public WithParamInterface<ShortPlan> {};

/// The level's own flow, from its first wave to the next level, with whatever comes killed at once.
TEST_P(ShortPlans, BringAllTheirVirusesAndTheirBossAndEndTheirLevel)
{
    using enum SplitLevel;
    const WaveVirusItem virus{NormalVirus, Level1, ColorLevel::Level0}, boss{CureVirus, Level5, ColorLevel::Level0};
    // A Level5 boss that divides in two stands for 31 bodies, so five viruses and a boss make 36
    // kills.
    const int bodies =
        Plan::Load(Wave(GetParam().planned, virus), GetParam().hasBoss ? std::optional(boss) : std::nullopt);
    Game().Spawner().GameStart(bodies);

    int kills = 0, bosses = 0;
    constexpr int kMostFrames = 30 * 60;
    for (int frame = 0; frame < kMostFrames && VirusGameDataAdapter::GetLevel() == 1; ++frame) {
        // Alive() returns a list of its own, so kills do not disturb the loop; children bred here
        // get their turn after the next frame.
        for (const Life& each : Alive()) {
            if (!each)
                continue; // swallowed, or taken with another
            // Read before the kill, while the virus still exists. Its children are of smaller
            // sizes, so a boss counts once.
            bosses += each->SplitLevel == Level5;
            Kill(*each);
            ++kills;
        }
        StepOrAbort(*this);
    }
    EXPECT_EQ(VirusGameDataAdapter::GetLevel(), 2);
    EXPECT_EQ(kills, bodies);
    EXPECT_EQ(bosses, GetParam().hasBoss ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, ShortPlans,
                         Values(ShortPlan{0, false}, ShortPlan{0, true}, ShortPlan{1, false}, ShortPlan{1, true},
                                ShortPlan{2, false}, ShortPlan{2, true}, ShortPlan{5, true}),
                         [](const auto& info) {
                             // Test names allow no spaces, so the text of PrintTo would not do
                             // here. The names must also differ, as 5 and 5AndABoss would.
                             return std::to_string(info.param.planned) + (info.param.hasBoss ? "AndABoss" : "");
                         });

using Targets = VirusStage;

TEST_F(Targets, TheNearestToTheShipWinsAndOfEqualsTheOlder)
{
    const VirusMrg& spawner = Game().Spawner();
    EXPECT_EQ(spawner.GetTargetVirus(), nullptr);
    EXPECT_EQ(spawner.GetRandomVirus(), nullptr);

    const Life far = Place({0, 9}, 1), older = Place({-2, 0}, 1), younger = Place({2, 0}, 1);
    EXPECT_EQ(spawner.GetTargetVirus(), older.Get());
    std::set<BaseVirus*> drawn;
    // With three viruses, the chance that 50 even draws miss a given one is about two in a
    // billion.
    for (int i = 0; i < 50; ++i)
        drawn.insert(spawner.GetRandomVirus());
    EXPECT_EQ(drawn, (std::set{far.Get(), older.Get(), younger.Get()}));
}

} // namespace
} // namespace KillVirus
