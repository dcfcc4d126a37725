/*
 * Tests the behaviour that sets each kind of virus apart, from spinning parts to healing,
 * draining, swallowing, carrying, bursting and shielding. Viruses are placed in an arena without
 * waves, the clock is stepped, and the results are read from health, size, movement and the
 * effects found by name. Because virus objects are pooled, many tests end a life and begin another
 * in the same object with `Reincarnate`: links, timers and animations of the old life must not
 * reach the new one. A `Life` turns false when the life it refers to ends, even if the object
 * lives on. A virus whose `IsUpdate` is false is held by another and does not move by itself.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Games/PVE/KillVirus/VirusStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/LinkLines.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/DartVirus.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Rosette.h"

namespace KillVirus {
namespace {

using namespace Engine;
using namespace testing;
using enum VirusName;
using enum SplitLevel;

class VirusKind : public VirusStage {
protected:
    /// One that has lost half of its health.
    static Life PlaceWounded(Vec2 position, VirusName kind = NormalVirus)
    {
        const Life virus = Place(position, 100, kind);
        // Leaves 50 of 100, so healing and further damage both have room to show.
        virus->Injured(50, false);
        return virus;
    }

    [[nodiscard]] bool StepUntilShown(std::string_view name)
    {
        return StepUntil([=] { return !Named(name).empty(); });
    }

    /// The least and the most that a value is over that time.
    Vec2 RangeOver(double seconds, const std::function<float()>& value)
    {
        Vec2 range{value()};
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            Step();
            range = {std::min(range.x, value()), std::max(range.y, value())};
        }
        return range;
    }
};

TEST_F(VirusKind, PartsSpinAtTheirOwnRates)
{
    const struct {
        VirusName kind;
        const char* part;
        float degrees; // in half a second
    } cases[] = {{NormalVirus, "Top", 50},     {NormalVirus, "Bottom", -50},      {FastVirus, "Blades", 150},
                 {FastVirus, "Streaks", -150}, {RegenerativeVirus, "Petals", 40}, {CureVirus, "Arms", 25},
                 {SlowDownVirus, "Frost", 25}, {AdsorptionVirus, "Arms", 25},     {ExpansionVirus, "Thorns", 100},
                 {DartVirus, "Blades", 50}};
    for (const auto& c : cases) {
        const Life virus = Place({0, 6}, 9, c.kind);
        const SceneObject& part = PartOf(virus, c.part);
        const Vec2 before = part.Up();
        // 30 frames are the half second that the table's degrees refer to.
        Step(30);
        EXPECT_NEAR(SignedAngle(before, part.Up()), c.degrees, 0.01) << NameOf(c.kind) << " " << c.part;
        // Removed before the next kind takes the same spot, so the cases cannot affect one
        // another.
        Dismiss(virus);
    }
}

TEST_F(VirusKind, CollisionTurnsExactlyOneNotchAfterEachRest)
{
    const SceneObject& plates = PartOf(Place({0, 6}, 9, CollisionVirus), "Plates");
    StepSeconds(2.9);
    EXPECT_EQ(plates.Angle(), 0);
    // Long, uneven frames, 1.12 s in all, which do not divide the turn evenly. Adding rate times
    // frame time would overshoot; the notch must still end at 60 degrees.
    for (const double seconds : {0.11, 0.23, 0.31, 0.17, 0.3})
        runtime.Frame(seconds);
    EXPECT_NEAR(plates.Angle(), 60, 1e-3);
}

TEST_F(VirusKind, ThreePointsPulsesAlsoInALifeAfterOneThatEndedInMidPulse)
{
    const Life virus = Place({0, 6}, 9, ThreePointsVirus);
    const SceneObject& lobe = PartOf(virus, "Lobe1");
    const float largest = lobe.LocalScale().x;
    // Stops just as a pulse has begun to shrink the lobe, so the life ends with it below full
    // size.
    ASSERT_TRUE(StepUntil([&] { return lobe.LocalScale().x < largest; }));

    Reincarnate(virus, {0, 6}, 9);
    // Four seconds must show both a fresh pulse and the full size, which proves that the reduced
    // size was not taken as the new normal.
    const Vec2 range = RangeOver(4, [&] { return lobe.LocalScale().x; });
    EXPECT_LT(range.x, largest - 0.1f);
    EXPECT_EQ(range.y, largest);
}

TEST_F(VirusKind, LaunchPointsWhereItGoesAndKicks)
{
    const Life virus = Place({0, 6}, 9, LaunchVirus, Level1, {-0.1f, -0.1f});
    const SceneObject& tail = PartOf(virus, "Tentacles");
    // Nothing may stretch during the first 4.9 s; the kick is then found at full stretch 0.7 s
    // later.
    EXPECT_EQ(RangeOver(4.9, [&] { return tail.LocalScale().x; }), Vec2(1, 1));
    // Moving left and down equally is a heading of 225 degrees counted from the right.
    EXPECT_NEAR(PartOf(virus, "Mantle").Angle(), 225, 0.1);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(tail.LocalScale().x, 1.3f);

    Reincarnate(virus, {0, 6}, 9);
    // The previous life ended with the tail stretched; this one must start at rest.
    EXPECT_EQ(RangeOver(1, [&] { return tail.LocalScale().x; }), Vec2(1, 1));
}

TEST_F(VirusKind, ExpansionDoublesWhateverSizeItHasAndReturnsToIt)
{
    Life virus = Place({0, 6}, 9, ExpansionVirus);
    // The pickup's effect doubles the size from 0.5 to 1 first, so the expansion has to work from
    // 1: it reaches 2, with a radius of 2.4, and comes back to 1 rather than 0.5.
    Game().Spawner().StartBiggerVirus();
    StepSeconds(4.02);
    EXPECT_NEAR(virus->VirusMove().Radius(), 2.4, 0.02);
    StepSeconds(1.2);
    EXPECT_EQ(SizeOf(virus), 1);

    StepSeconds(1.3);
    virus = Reincarnate(virus, {0, 6}, 9);
    // The new life keeps its plain size of 0.5 for two seconds, free of both the old life's
    // expansion and its enlargement.
    EXPECT_EQ(RangeOver(2, [&] { return SizeOf(virus); }), Vec2(0.5f));
}

TEST_F(VirusKind, CureHealsThoseOfOtherKindsThatStayNearForOnePulse)
{
    Place({0, 5}, 9, CureVirus);
    const Life patient = PlaceWounded({2, 5}), leaver = PlaceWounded({-2, 5});
    const Life colleague = PlaceWounded({0, 3.5f}, CureVirus), stranger = PlaceWounded({4.5f, 9});
    // The colleague could heal the others too. Disabled, it serves as a wounded one of the same
    // kind, and the lines that appear come from the first healer.
    colleague->SetEnabled(false);
    ASSERT_TRUE(StepUntilShown("Line"));
    // One line each for patient and leaver. The colleague is near but of the healer's kind, and
    // the stranger is about six units away.
    EXPECT_THAT(Named("Line"), SizeIs(2));

    // Out of reach for a single frame. Coming back does not restore the link within this pulse, so
    // its health stays at 50.
    leaver->Object().SetPosition({-4, 5, 0});
    Step();
    leaver->Object().SetPosition({-2, 5, 0});
    Step(59);
    // 60 frames after the link formed, the patient has gained 10 health.
    EXPECT_NEAR(HealthOf(patient), 60, 0.01);
    EXPECT_THAT((std::array{HealthOf(leaver), HealthOf(colleague), HealthOf(stranger)}), Each(50));
    ASSERT_THAT(Named("Line"), SizeIs(1));
    // The remaining line must end at the patient on the right, not at the leaver on the left.
    EXPECT_NEAR(ScreenBounds(*Named("Line")[0]).max.x, OnScreen({2, 5}).x, 1);
    EXPECT_THAT(Named("AddHealth"), Not(IsEmpty()));

    ASSERT_TRUE(StepUntil([] { return Named("Line").empty(); }, 2.1));
    StepSeconds(0.5);
    EXPECT_THAT(Named("AddHealth"), IsEmpty());
}

TEST_F(VirusKind, CureLosesAPatientThatDiesAndLetsGoWhenItDiesItself)
{
    const Life healer = Place({0, 5}, 9, CureVirus);
    Life patient = PlaceWounded({2, 5});
    PlaceWounded({-2, 5}, FastVirus);
    ASSERT_TRUE(StepUntilShown("AddHealth"));

    // The same object starts a new life at the same place, well within reach, so distance alone
    // cannot tell the healer that its patient is gone.
    patient = Reincarnate(patient, {2, 5}, 100);
    patient->Injured(50, false);
    StepSeconds(0.6);
    EXPECT_EQ(HealthOf(patient), 50);
    EXPECT_FALSE(patient->Object().FindChild("AddHealth"));
    // The line that is left belongs to the fast virus, whose healing goes on.
    EXPECT_THAT(Named("Line"), SizeIs(1));

    Kill(healer);
    StepSeconds(0.5);
    EXPECT_THAT(Named("Line"), IsEmpty());
    EXPECT_THAT(Named("AddHealth"), IsEmpty());
}

TEST_F(VirusKind, RegenerativeHealsUpToItsTotalUnlessItKeepsBeingHit)
{
    const Life virus = PlaceWounded({0, 5}, RegenerativeVirus);
    // Hits 0.45 s apart keep putting the healing off, so the five of them bring the health from 50
    // to exactly 45.
    for (int hit = 0; hit < 5; ++hit) {
        StepSeconds(0.45);
        virus->Injured(1, false);
    }
    EXPECT_EQ(HealthOf(virus), 45);

    StepSeconds(1.5);
    // About 10 health has come back, though part of the 1.5 s went by waiting for healing to
    // start.
    EXPECT_NEAR(HealthOf(virus), 55, 0.4);
    EXPECT_THAT(Named("AddHealth"), Not(IsEmpty()));
    StepSeconds(6);
    // Healing stops at the total that it was placed with, and the effect goes as well.
    EXPECT_EQ(LabelOf(virus), "100");
    EXPECT_THAT(Named("AddHealth"), IsEmpty());
}

TEST_F(VirusKind, VampireTakesOnlyWhatItLacksFromOneLifeOfItsTarget)
{
    const Life vampire = Place({0, 5}, 100, VampireVirus);
    Life victim = Place({2, 5}, 100);
    ASSERT_TRUE(StepUntilShown("VampireLine"));
    const auto& line = Named("VampireLine")[0]->Get<VampireLine>();
    // At full health the vampire links to its target but takes nothing, and the line does not
    // scroll.
    StepSeconds(1);
    EXPECT_EQ(HealthOf(victim), 100);
    EXPECT_EQ(line.Scroll(), 0);

    vampire->Injured(50, false);
    Step(120);
    // In two seconds 2 health changes sides: what the vampire gains, the victim loses.
    EXPECT_NEAR(HealthOf(vampire), 52, 0.01);
    EXPECT_NEAR(HealthOf(victim), 98, 0.01);
    EXPECT_GT(line.Scroll(), 0);

    // The new life stands in the same place in the same object, but the drain was tied to the old
    // one and must not carry on.
    victim = Reincarnate(victim, {2, 5}, 100);
    StepSeconds(4.5); // the rest of the phase, and most of the wait after it
    EXPECT_EQ(HealthOf(victim), 100);
    EXPECT_THAT(Named("VampireLine"), IsEmpty());
}

TEST_F(VirusKind, VampireKillsByDrainingAndDiesOfTheSpaceKey)
{
    Life vampire = PlaceWounded({0, 5}, VampireVirus);
    const Life victim = Place({2, 5}, 1);
    ASSERT_TRUE(StepUntil([&] { return !victim; }, 4.2));
    // A victim that is drained to death pays its coin like one that was shot.
    EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin(), 1);

    Place({2, 5}, 100);
    vampire = Reincarnate(vampire, {0, 5}, 1);
    // Waits for a link first, so the death by key also has a line to clear away.
    ASSERT_TRUE(StepUntil([] { return !Named("VampireLine").empty(); }, 3.1));
    PressKey(Key::Space);
    EXPECT_FALSE(vampire);
    EXPECT_THAT(Named("VampireLine"), IsEmpty());
}

TEST_F(VirusKind, SwallowTakesOnlyASmallerWeakerOneOfItsKindThatIsWhollyInside)
{
    // The first row meets every condition; each of the others breaks one: the kind, the size, the
    // health (50 equals the swallower's own) and the place, where 0.8 leaves it sticking out.
    const struct {
        VirusName kind;
        SplitLevel size;
        int health;
        float x;
        bool isSwallowed;
    } cases[] = {{SwallowVirus, Level1, 49, 0.5f, true},
                 {NormalVirus, Level1, 49, 0.5f, false},
                 {SwallowVirus, Level4, 49, 0, false},
                 {SwallowVirus, Level1, 50, 0.5f, false},
                 {SwallowVirus, Level1, 49, 0.8f, false}};
    for (const auto& c : cases) {
        const Life swallower = Place({0, 5}, 50, SwallowVirus, Level4);
        const Life other = Place({c.x, 5}, c.health, c.kind, c.size);
        StepSeconds(0.3);
        // Swallowed prey no longer moves by itself, which shows well before it is gone.
        EXPECT_EQ(!other->VirusMove().IsUpdate, c.isSwallowed) << "case " << &c - cases;
        Dismiss(other);
        Dismiss(swallower);
    }
}

// Starts each test in the middle of a meal: the prey, 0.7 in size at Level2, has already shrunk
// below 0.5 but is still alive.
class Swallowing : public VirusStage {
protected:
    void SetUp() override
    {
        VirusStage::SetUp();
        swallower = Place({0, 5}, 5000, SwallowVirus, Level4);
        prey = Place({0.2f, 5}, 10, SwallowVirus, Level2);
        ASSERT_TRUE(StepUntil([&] { return SizeOf(prey) < 0.5f; }));
    }

    // Watches the latest of the living for one of Level4 that is not the swallower; the prey is
    // Level2 and does not match. If none comes within 3.1 s it reports that and still returns the
    // latest.
    Life AwaitNewborn()
    {
        const auto isNewborn = [&](const Life& virus) { return virus != swallower && virus->SplitLevel == Level4; };
        EXPECT_TRUE(StepUntil([&] { return isNewborn(Alive().back()); }, 3.1));
        return Alive().back();
    }

    Life swallower, prey;
};

TEST_F(Swallowing, ItIsInvincibleUntilThePreyIsGoneWithoutTraceAndANewbornGrows)
{
    Kill(swallower);
    // A kill in mid-meal does not take any health away.
    EXPECT_EQ(HealthOf(swallower), 5000);

    const Life newborn = AwaitNewborn();
    EXPECT_FALSE(prey);
    EXPECT_THAT(Alive(), SizeIs(2));
    // Swallowed prey pays nothing, unlike one that is drained by a vampire.
    EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin(), 0);
    EXPECT_LT(SizeOf(newborn), 0.2f);
    EXPECT_EQ(newborn->VirusMove().Speed, 4);

    // With the meal over, the swallower can die again; the newborn must finish growing without it.
    Kill(swallower);
    EXPECT_FALSE(swallower);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(SizeOf(newborn), 1.1f) << "even though its producer has died";
}

TEST_F(Swallowing, PreyThatWasShotIsNotKilledAgainInItsNextLife)
{
    // The prey's object is alive again elsewhere while the swallower is still at its meal. The
    // meal is completed, but the newcomer must keep its life and its size.
    const Life newcomer = Reincarnate(prey, {-4, 0}, 10);
    AwaitNewborn();
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(SizeOf(newcomer), 0.5f);
    EXPECT_TRUE(swallower->VirusMove().IsUpdate);
}

TEST_F(Swallowing, PreyIsFreedIfTheSwallowersLifeEndsFirst)
{
    // Ends the swallower's life and starts another in the same object, away from the prey.
    const Life next = Reincarnate(swallower, {-4, 0}, 10, Level4);
    StepSeconds(4);
    // Size, angle and movement are all altered by swallowing, so all three must be given back.
    // Four seconds is also longer than a meal takes, and the list below shows that no newborn
    // came.
    EXPECT_FLOAT_EQ(SizeOf(prey), 0.7f);
    EXPECT_EQ(prey->Object().Angle(), 0);
    EXPECT_TRUE(prey->VirusMove().IsUpdate);
    EXPECT_THAT(Alive(), ElementsAre(prey, next));
}

TEST_F(Swallowing, ItScansAgainEvenIfTheNewbornDiesWhileGrowing)
{
    // The newborn goes before it is fully grown. The swallower must not wait for that growth, so a
    // second prey has to vanish in time.
    Dismiss(AwaitNewborn());
    const Life second = Place({0.2f, 5}, 10, SwallowVirus);
    EXPECT_TRUE(StepUntil([&] { return !second; }, 3.3));
}

TEST_F(VirusKind, AdsorptionCarriesFiveUntilOneDiesAndFreesThemAtItsDeath)
{
    const Life adsorber = Place({0, 5}, 9, AdsorptionVirus, Level4);
    std::vector<Life> others;
    // Six on the same spot, one more than can be carried.
    for (int i = 0; i < 6; ++i)
        others.push_back(Place({0.5f, 5}, 9));
    const auto isHeld = [](const Life& virus) { return !virus->VirusMove().IsUpdate; };
    StepSeconds(0.2);
    EXPECT_EQ(std::ranges::count_if(others, isHeld), 5);
    EXPECT_FLOAT_EQ(adsorber->VirusMove().BorderRadius, 2.72f);

    // Measured from the adsorber's centre at (0, 5), so the angle shows how far the load was
    // carried round: 50 degrees in one second.
    const Vec2 before = PlaceOf(others[0]) - Vec2(0, 5);
    Step(60);
    EXPECT_NEAR(SignedAngle(before, PlaceOf(others[0]) - Vec2(0, 5)), 50, 0.1);

    // The first one's life ends and its object is reborn out of reach. That frees a place, which
    // the sixth must take, while the newcomer must not be dragged back.
    others[0] = Reincarnate(others[0], {4, 0}, 9);
    // A second adsorber right on top of a captive. It is neither carried itself nor able to take
    // the captive, which is still held after the rival is gone.
    const Life rival = Place(PlaceOf(others[1]), 9, AdsorptionVirus, Level2);
    StepSeconds(0.2);
    EXPECT_EQ(PlaceOf(others[0]), Vec2(4, 0));
    EXPECT_TRUE(isHeld(others[5]));
    EXPECT_FALSE(isHeld(rival));
    Dismiss(rival);
    EXPECT_TRUE(isHeld(others[1]));

    Dismiss(adsorber);
    EXPECT_EQ(std::ranges::count_if(others, isHeld), 0);
}

TEST_F(VirusKind, DartFiresOneVolleyPerBurstAndNoneAfterGameOver)
{
    Place({0, 5}, 9, DartVirus, Level2, {0, -0.01f});
    ASSERT_TRUE(StepUntil([] { return Alive().size() > 1; }, 12));
    // The parent and a volley of three.
    ASSERT_THAT(Alive(), SizeIs(4));
    for (int sector = 0; sector < 3; ++sector) {
        const Life dart = Alive()[sector + 1];
        // Brings the angle into 0 to 360, so -90 becomes 270 and falls in sector 2. The extra
        // hundredth keeps a heading on a sector's edge from slipping into the sector before it
        // through rounding.
        const float angle = std::fmod(SignedAngle(kRight, dart->VirusMove().MoveDirection) + 360.01f, 360.0f);
        EXPECT_EQ(static_cast<int>(angle / 120), sector);
        EXPECT_EQ(dart->SplitLevel, Level1);
    }
    StepSeconds(3.5);
    // The burst outlasts its volley but must not fire a second.
    EXPECT_THAT(Alive(), SizeIs(4));

    Game().GameOver();
    StepSeconds(30);
    EXPECT_THAT(Alive(), SizeIs(4));
}

TEST_F(VirusKind, DartsLeftAloneFillTheFieldNoFurtherThanTheCapAndTheLevelCountsOnlyWhatWasBred)
{
    constexpr size_t kCap = Enemy::Entity::DartVirus::kMostAlive;
    Place({0, 5}, 9, DartVirus, Level1, {0, -3});
    // Waits until another volley of three would exceed the cap. From there on the count may not
    // pass it, however long the darts go on.
    ASSERT_TRUE(StepUntil([] { return Alive().size() + 3 > kCap; }));
    EXPECT_FALSE(StepUntil([] { return Alive().size() > kCap; }, 30));

    const size_t bred = Alive().size();
    for (BaseVirus& virus : Alive())
        Dismiss(virus);
    // The bar shows the share that is left. With everything alive dismissed, the 25 planned ones
    // remain of 25 plus those added: 50 added would give 25 / 75. Volleys that the cap held back
    // must not be in the total.
    EXPECT_NEAR(Object("Progress/Fill").Get<Image>().fill, 25.0f / (25 + bred), 1e-4) << "25 are planned";
}

TEST_F(VirusKind, TheSmallestExplosivePaysNothingAndStandsStillUntilItBursts)
{
    const Life virus = Place({0, 5}, 9, ExplosiveVirus, Level1, {0, -1});
    const SceneObject& piston = PartOf(virus, "Pistons/Piston1");
    const auto reach = [&] { return glm::length(piston.LocalPosition()); };
    // While it lives its pistons pump; this proves that the stillness measured after the kill is a
    // change.
    EXPECT_GT(RangeOver(1, reach).y, 1);

    Kill(virus);
    // The second kill meets a virus that is already dying and must change nothing.
    Kill(virus);
    EXPECT_THAT(Alive(), IsEmpty());
    const Vec2 place = PlaceOf(virus);
    // For almost two seconds it stays as an object, with its pistons frozen, while it swells from
    // 0.5 to about 0.685, but it no longer counts as alive.
    const Vec2 range = RangeOver(1.9, reach);
    EXPECT_EQ(range.x, range.y);
    EXPECT_NEAR(SizeOf(virus), 0.685, 0.02);

    ASSERT_TRUE(StepUntil([&] { return !virus; }, 0.2));
    ASSERT_THAT(Named("ExplosiveEffect"), SizeIs(1));
    // It had been moving down at speed 1, so bursting at the place of the kill shows that it
    // stopped there.
    EXPECT_EQ(Vec2(Named("ExplosiveEffect")[0]->Position()), place);
    EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin(), 0);
    StepSeconds(0.6);
    EXPECT_THAT(Named("ExplosiveEffect"), IsEmpty());
}

TEST_F(VirusKind, FastDoublesItsSpeedInABurstAndCalmsDownAgain)
{
    const Life virus = Place({0, 8}, 9, FastVirus, Level1, {0, -0.1f});
    // Speed relative to the 0.1 that it was placed with.
    const auto pace = [&] { return virus->VirusMove().Speed / 0.1f; };
    EXPECT_FLOAT_EQ(RangeOver(5.9, pace).y, 1);
    // Catches the burst as it begins, so the next 2.6 s cover both the rise to double speed and
    // the return.
    ASSERT_TRUE(StepUntil([&] { return pace() > 1.001f; }, 4.2));
    EXPECT_NEAR(RangeOver(2.6, pace).y, 2, 0.02);
    EXPECT_NEAR(pace(), 1, 1e-4);
}

TEST_F(VirusKind, SlowDownHoldsTheShipOnALineWhileItIsNear)
{
    // Puts the ship back to the same spot and drags it for one move, so the distances can be
    // compared between calls.
    const auto dragStep = [&] {
        Ship().Object().SetPosition({0, -5, 0});
        StepSeconds(0.1);
        Press(OnScreen({0, -5}));
        MoveTo(OnScreen({3, -5}));
        Release();
        return ShipPosition().x;
    };
    const float free = dragStep();
    // One virus is 3 units from the ship and the other 13; a single line shows that distance
    // decides.
    const Life near = Place({0, -2}, 9, SlowDownVirus), far = Place({0, 8}, 9, SlowDownVirus);
    EXPECT_LT(dragStep(), free / 2);
    ASSERT_THAT(Named("ForceLine"), SizeIs(1));
    const Engine::Ref<SceneObject> line = Named("ForceLine")[0];

    Kill(near);
    EXPECT_NEAR(dragStep(), free, 0.1); // its burst shakes the camera under the finger
    EXPECT_FALSE(line->IsActive()) << "back in its pool, and not destroyed";

    far->Object().SetPosition({0, -2, 0});
    ASSERT_TRUE(StepUntilShown("ForceLine"));
    // The virus is still alive and near here, so the line has to be dropped by the end of the game
    // itself.
    Game().GameOver();
    Step();
    EXPECT_THAT(Named("ForceLine"), IsEmpty());
}

TEST_F(VirusKind, TrackingWandersThenHuntsTheShipThenWandersAgain)
{
    const Life virus = Place({0, 8}, 9, TrackingVirus, Level1, {0.05f, 0});
    const auto alphaOf = [&](const char* part) { return PartOf(virus, part).Get<Rosette>().color.a; };
    StepSeconds(2.9);
    // It was sent off sideways, so an unchanged height means that it has not turned towards the
    // ship yet.
    EXPECT_EQ(PlaceOf(virus).y, 8);

    // The arrows fade one after another: the first is already going while the fourth is still
    // fully shown.
    ASSERT_TRUE(StepUntil([&] { return alphaOf("Arrow1") < 0.7f; }, 1.4));
    EXPECT_EQ(alphaOf("Arrow4"), 1);
    StepSeconds(2);
    EXPECT_NEAR(SignedAngle(virus->VirusMove().MoveDirection, ShipPosition() - PlaceOf(virus)), 0, 1);
    // The last arrow has faded by the time it hunts, so its full return below marks the end of the
    // hunt.
    EXPECT_EQ(alphaOf("Arrow4"), 0);

    ASSERT_TRUE(StepUntil([&] { return alphaOf("Arrow4") == 1; }, 19));
    EXPECT_FALSE(virus->VirusMove().IsTracking);
}

TEST_F(VirusKind, DefendingCanBeHurtFromWhenItsShieldIsGoneUntilItIsBack)
{
    Life virus = Place({0, 5}, 1000, DefendingVirus);
    const auto showsHealth = [&] { return virus->HealthBar().Object().IsActive(); };
    // Waits, deals one point of damage and tells whether it counted. `virus` is captured by
    // reference, so after a rebirth this asks the new life.
    const auto isHurtAfter = [&](double seconds) {
        StepSeconds(seconds);
        const float before = HealthOf(virus);
        virus->Injured(1, true);
        return HealthOf(virus) < before;
    };
    EXPECT_FALSE(isHurtAfter(1.9));
    EXPECT_FALSE(showsHealth());
    EXPECT_EQ(SizeOf(virus), 0.5f);

    // The health bar appears when the shield starts to fade, not when it is gone: 0.4 s later hits
    // still fail, and at 0.6 s they count.
    ASSERT_TRUE(StepUntil(showsHealth, 2.2));
    EXPECT_FALSE(isHurtAfter(0.4));
    EXPECT_TRUE(isHurtAfter(0.2));
    // The same the other way round: the bar goes first, and the virus can still be hurt for about
    // half a second.
    ASSERT_TRUE(StepUntil(std::not_fn(showsHealth), 10));
    EXPECT_TRUE(isHurtAfter(0.4));
    EXPECT_FALSE(isHurtAfter(0.2));

    // Stops at the start of a fade, so the life is cut off while the shield is on its way out.
    ASSERT_TRUE(StepUntil(showsHealth, 4));
    virus = Reincarnate(virus, {0, 5}, 1000);
    EXPECT_FALSE(isHurtAfter(1)) << "the fade that was cut off must not open the next life";
}

} // namespace
} // namespace KillVirus
