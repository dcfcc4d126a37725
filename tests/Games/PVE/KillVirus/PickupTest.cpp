/*
 * Checks what the pickups do to the ship, its gun and the viruses, and that their effects end. A
 * pickup is spawned from its pool on top of the ship, which collects it; an icon named PropItem
 * stands for a running effect, so waiting for the icons to go is waiting for the effects to end.
 * Most measurements are ratios or differences against a value taken beforehand. The pools hand
 * objects out again, so state left over from an earlier use matters here.
 */
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Games/PVE/KillVirus/ShooterStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPropMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {
namespace {

using namespace Engine;
using testing::IsEmpty;
using Gun = VirusPlayerDataAdapter;

class Pickups : public ShooterStage {
public:
    /// It lies still unless its drift is started.
    static LifeRef<SceneObject> Drop(const std::string& kind, Vec2 position)
    {
        SceneObject& prop = *PropPools::Instance().Spawn(kind + "Prop", {position, 0});
        ScenePropMrg::Instance().Add(prop);
        return prop;
    }

    // Drops the prop where the ship already is, so touching it takes no steering, and counts it as
    // collected when its life ends. A failed assertion leaves this helper but not the test that
    // called it.
    void Collect(const std::string& kind)
    {
        const LifeRef<SceneObject> prop = Drop(kind, ShipPosition());
        ASSERT_TRUE(StepUntil([&] { return !prop; }, 0.5));
    }

    [[nodiscard]] bool StepUntilEffectsEnd()
    {
        return StepUntil([] { return Named("PropItem").empty(); }, 15);
    }

    /// The share of the way to a finger that the ship covers in a frame.
    float Agility()
    {
        const Vec2 start = ShipPosition();
        // One frame of dragging over half a unit; dividing the distance covered by 0.5 gives the
        // share.
        Drag(OnScreen(start), OnScreen(start + Vec2(0.5f, 0)), 1);
        return (ShipPosition().x - start.x) / 0.5f;
    }
};

TEST_F(Pickups, EachChangesItsOwnThingForAWhile)
{
    OpenArena(2);
    LifeRef<BaseVirus> virus;
    // Captures `virus` by reference, so the table can be built before the virus is placed, but
    // measuring has to wait until then.
    const auto speed = [&] { return virus->VirusMove().Speed; };
    const struct {
        std::string kind;
        std::function<float()> measure;
        float factor;
    } cases[] = {
        {"Active", speed, 2},
        {"Weaken", speed, 0.5f},
        {"Big", [&] { return virus->Object().LocalScale().x; }, 2},
        {"ReinforceShootSpeed", Gun::GetShootNum, 2},
        {"ReinforceShootPower", Gun::GetShootPower, 2},
        {"LimitMove", [&] { return Agility(); }, 0.4f},
    };
    // It needs some speed, as a ratio of speeds cannot be taken from zero, but 0.1 is slow enough
    // to keep it around for all the cases. The large health keeps it alive.
    virus = Place({-4, 8}, 100000, VirusName::NormalVirus, SplitLevel::Level1, {0, -0.1f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const float before = c.measure();
        Collect(c.kind);
        StepSeconds(1);
        EXPECT_NEAR(c.measure() / before, c.factor, 0.02);
        EXPECT_EQ(Object("PropItem/Icon").Get<Image>().sprite->Name(), c.kind);

        ASSERT_TRUE(StepUntilEffectsEnd());
        StepSeconds(1);
        // Back at the old value, so the next case starts from an unchanged state.
        EXPECT_NEAR(c.measure() / before, 1, 0.02);
    }
    EXPECT_EQ(Heard("Sounds/Prop"), 6);
}

TEST_F(Pickups, CollectingAKindAgainOnlyRestartsItsTime)
{
    OpenArena();
    Collect("ReinforceShootPower");
    StepSeconds(5);
    // Five seconds are half of the effect's ten. The thirds run out in order: the first is empty,
    // the second is half used (5 s is 1.5 thirds), and the third is untouched.
    EXPECT_EQ(Object("Third1").Get<Image>().fill, 0);
    EXPECT_NEAR(Object("Third2").Get<Image>().fill, 0.5f, 0.02);
    EXPECT_EQ(Object("Third3").Get<Image>().fill, 1);

    Collect("ReinforceShootPower");
    StepSeconds(9);
    // This is 14 s after the first pickup and 9 s after the second. The power is still the doubled
    // 5, not 20, and there is one icon, so the second pickup neither stacks nor ends with the
    // first one's time.
    EXPECT_EQ(Gun::GetShootPower(), 10);
    EXPECT_EQ(Named("PropItem").size(), 1u);

    Gun::AddShootPower(3);
    StepSeconds(1.1);
    // The effect ends by halving what is there then: 10 + 3 = 13, which halves to 6 in whole
    // numbers. Power gained meanwhile is halved too.
    EXPECT_EQ(Gun::GetShootPower(), 6);
}

TEST_F(Pickups, AnIconTakesTheLowestFreeSlot)
{
    OpenArena();
    Collect("LimitMove");
    Collect("CallFriend");
    ASSERT_TRUE(StepUntil([] { return Named("PropItem").size() == 1; }));
    // The icon that remains keeps its raised place instead of sliding down, which leaves the slot
    // at height 0 for the next.
    EXPECT_GT(Object("PropItem").Rect().AnchoredPosition().y, 0);
    Collect("Weaken");
    EXPECT_EQ(Named("PropItem").back()->Rect().AnchoredPosition().y, 0);
}

TEST_F(Pickups, CoinBulletsPayForEachHit)
{
    OpenArena();
    const LifeRef<BaseVirus> virus = Place({0, 0}, 100000);
    Collect("ShootCoin");
    Collect("ReinforceShootPower");
    SetMainGun(true);
    StepSeconds(2);

    EXPECT_FALSE(Named("BulletCoinPower").empty());
    EXPECT_GT(VirusGameDataAdapter::GetCurLevelCoin(), 10);
    // With the power doubled from 5 to 10, a hit takes 10 health and pays one coin, so 20 hits
    // would mean 20 coins and 200 health.
    EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin() * 10, 100000 - virus->VirusHealth.Value());
}

TEST_F(Pickups, TheAllyFliesBesideTheShipAndFiresUntilItParksAgain)
{
    OpenArena();
    const LifeRef<BaseVirus> virus = Place({-3, 2}, 100000);
    Collect("CallFriend");
    StepSeconds(5);
    // The ally's place is three units to the left of the ship.
    EXPECT_LT(glm::distance(Vec2(Object("Ally").Position()), ShipPosition() - Vec2(3, 0)), 0.01f);
    // The arena leaves the ship's main gun off, so this damage is the ally's. The bound is 40 hits
    // of 5, four seconds of fire at ten bullets a second, which leaves one second for its arrival.
    EXPECT_LT(virus->VirusHealth.Value(), 100000 - 40 * 5);

    ASSERT_TRUE(StepUntilEffectsEnd());
    StepSeconds(5);
    EXPECT_NEAR(Object("Ally").Position().y, -10, 0.01);
    EXPECT_THAT(Named("BulletBlue"), IsEmpty());
}

TEST_F(Pickups, OneThatIsLeftLyingBlinksAndGoesAndComesBackBright)
{
    OpenArena();
    const LifeRef<SceneObject> prop = Drop("Big", {3, 5});
    const SpriteRenderer& icon = prop->Child("Icon").Get<SpriteRenderer>();
    // These four waits bracket the times from both sides: blinking starts between 4.9 and 5.2 s,
    // and the prop goes about two seconds after that.
    EXPECT_FALSE(StepUntil([&] { return icon.color.a < 1; }, 4.9));
    EXPECT_TRUE(StepUntil([&] { return icon.color.a < 1; }, 0.3));
    EXPECT_FALSE(StepUntil([&] { return !prop; }, 1.8));
    EXPECT_TRUE(StepUntil([&] { return !prop; }, 0.3));

    // The pool may hand the blinked copy out again, so several are drawn and none may still be
    // faded.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Drop("Big", {3, 5})->Child("Icon").Get<SpriteRenderer>().color.a, 1);
}

TEST_F(Pickups, TheyBounceOffTheSidesAndTheTopAndAreLostBelow)
{
    OpenArena();
    // Without control the ship collects nothing, so props that drift across it stay in the count.
    Ship().SetPlayerState(/*isShoot=*/false, /*isControl=*/false);
    for (int i = 0; i < 40; ++i)
        Drop("Weaken", {0, i % 2 ? 9 : -5})->Get<VirusPropMove>().Initi();

    // Six seconds is less than the seven or so that a prop lasts when left lying, so one that is
    // missing afterwards was lost below and did not time out.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        for (const SceneObject* prop : Named("WeakenProp")) {
            ASSERT_LT(glm::abs(prop->Position().x), VirusTool::RightX - 0.5f);
            ASSERT_LT(prop->Position().y, VirusTool::TopY - 0.5f);
            // The floor is looser than the other sides: a prop may sink up to one unit below it
            // before it is taken away.
            ASSERT_GT(prop->Position().y, VirusTool::BottomY - 1);
        }
    }
    EXPECT_LT(Named("WeakenProp").size(), 40u);
    EXPECT_EQ(Heard("Sounds/Prop"), 0) << "collected without control";
}

TEST_F(Pickups, GameOverClearsThemAndUndoesTheirEffects)
{
    OpenArena();
    for (const char* kind : {"ReinforceShootPower", "ShootCoin", "CallFriend", "Big", "ShootRepulse"})
        Collect(kind);
    const LifeRef<SceneObject> lying = Drop("Active", {3, 5});
    const Ref<SceneObject> icons = Object("Column");
    // Five kinds were collected, yet the column holds four icons.
    ASSERT_EQ(icons->ChildCount(), 4);

    Game().GameOver();
    // Checked before any step, as the lying prop must go within the call itself; the icons are
    // given a few frames.
    EXPECT_FALSE(lying);
    Step(5);
    EXPECT_EQ(icons->ChildCount(), 0);
    EXPECT_FALSE(Gun::GetShootCoin());
    // Longer than the effects last. An end that was still pending would take the power below its
    // normal 5.
    StepSeconds(15);
    EXPECT_EQ(Gun::GetShootPower(), 5);
    EXPECT_THAT(Named("BulletBlue"), IsEmpty());
}

} // namespace
} // namespace KillVirus
