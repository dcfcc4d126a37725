/*
 * Runs the ship's side weapons one by one in a staged arena and measures what they do to viruses
 * placed at chosen spots. A typical test mounts a weapon, places sturdy viruses in and out of its
 * reach, steps the game until the first one loses health, and compares the losses. Positions carry
 * the meaning: equal losses show a shared blast or beam, and a zero loss shows its limit. Damage
 * varies from shot to shot for several weapons, so those losses are checked against a range. Tests
 * that loop over weapons call Exit before they mount the next one.
 */
#include "Games/PVE/KillVirus/ShooterStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BladeWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/DroneWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/OrbWeapon.h"

namespace KillVirus {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using Virus = LifeRef<BaseVirus>;

// Far above the largest loss that a test expects, 3 * 36 * 1500 = 162000, so such a virus survives
// and its lost health adds up the hits.
constexpr int kTough = 1'000'000;

auto Within(float least, float most)
{
    return AllOf(Ge(least), Le(most));
}

// The virus must still be alive, as it is dereferenced without a check.
float Lost(const Virus& virus)
{
    return virus->TotalHealth - virus->VirusHealth.Value();
}

// Mount passes its number on raised by one, so weapon 5 opens the arena with 6.
class SideWeapon : public ShooterStage {
public:
    /// The ship stands at (0, -5).
    void Mount(int weapon) { OpenArena(weapon + 1); }

    [[nodiscard]] bool StepUntilHurt(const Virus& virus)
    {
        // A virus that has died counts as hurt. It has to be tested first, because Lost may not
        // look into an ended reference.
        return StepUntil([&] { return !virus || Lost(virus) > 0; }, 10);
    }

    /// Kills it, and brings its object back as another virus.
    static Virus Reincarnate(const Virus& virus, Vec2 position)
    {
        // The address is taken while the reference still holds. Comparing it afterwards proves
        // that the next virus reuses the object; otherwise the tests built on this would show
        // nothing about stale targets.
        const SceneObject* object = &virus->Object();
        virus->Death(false, false, false, false);
        const Virus next = Place(position, kTough);
        EXPECT_EQ(&next->Object(), object);
        return next;
    }

    static int DronesOut()
    {
        // A docked drone hangs below a parent and a launched one has none, which is how the two
        // are told apart.
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<ViceWeapon::Drone>(),
                                                      [](const auto* drone) { return !drone->Object().Parent(); }));
    }
};

TEST_F(SideWeapon, TheFirstOneTakesThePlaceOfThePlainWings)
{
    Mount(1);
    EXPECT_EQ(Object("Orbs/Left").LocalPosition().x, -8);
    StepSeconds(2.1);
    EXPECT_THAT(Named("Wings"), IsEmpty());
    EXPECT_NEAR(Object("Orbs/Left").LocalPosition().x, -0.66f, 1e-3);
    EXPECT_EQ(Heard("Sounds/Unlock"), 1);
    EXPECT_EQ(Object("Orbs/Left/Cradle").ChildCount(), 1) << "restarting the weapon loaded a second orb";
}

// Of the 30 damage the weak virus absorbs its 10 and dies, the strong one takes the remaining 20
// of its 25, and nothing is left for the one behind.
TEST_F(SideWeapon, AnOrbCarriesItsUnspentDamageOn)
{
    OpenArena();
    const Virus weak = Place({3, 0}, 10), strong = Place({3, 3}, 25), behind = Place({3, 6}, 25);
    auto& orb = *SideBullet::Spawn<ViceBullet::ViceBullet1>("ViceBullet_1", {3, -4, 0});
    orb.Initi();
    // The expected losses hold only if this second start sets the damage to 30, whatever the first
    // one left in the orb.
    orb.Initi(30);
    orb.Emit();
    StepSeconds(2);

    EXPECT_FALSE(weak);
    EXPECT_EQ(Lost(strong), 20);
    EXPECT_EQ(Lost(behind), 0);
}

// The two viruses stand one unit to either side of the ship's x. The right one must still be
// unhurt when the left one is first struck, and then gets its turn.
TEST_F(SideWeapon, OrbsLeaveFromAlternateSidesWithDamageByLevel)
{
    Mount(1);
    StepSeconds(4); // the wings have come in, and the right side has fired last
    const Virus left = Place({-1, -2}, kTough), right = Place({1, -2}, kTough);
    ASSERT_TRUE(StepUntilHurt(left));
    EXPECT_THAT(Lost(left), Within(10, 20));
    EXPECT_EQ(Lost(right), 0);
    EXPECT_TRUE(StepUntilHurt(right));
}

TEST_F(SideWeapon, AShellHurtsAllInItsRadiusAndBurstsSilentlyAtTheEndOfItsRange)
{
    Mount(2);
    // No virus is placed yet, so this explosion can only come from a shell that has flown its full
    // range, and the sound count must still be 0.
    ASSERT_TRUE(StepUntil([] { return !Named("ViceBullet2Explosion").empty(); }, 5));
    EXPECT_EQ(Heard("Sounds/ViceBullet2Explosion"), 0);

    // The second virus is about 1.4 away from the struck one and the third about 4.3, so the blast
    // has to reach the former and spare the latter.
    const Virus struck = Place({0.7f, -2}, kTough), beside = Place({2, -2.5f}, kTough), far = Place({4.5f, 0}, kTough);
    ASSERT_TRUE(StepUntilHurt(struck));
    EXPECT_THAT(Lost(struck), Within(150, 299));
    EXPECT_EQ(Lost(beside), Lost(struck));
    EXPECT_EQ(Lost(far), 0);
    EXPECT_EQ(Heard("Sounds/ViceBullet2Explosion"), 1);
}

TEST_F(SideWeapon, TheBeamStrikesEachVirusAboveItOnceAndNarrowsAway)
{
    Mount(3);
    const Virus wide = Place({0, 0}, kTough, VirusName::NormalVirus, SplitLevel::Level4);
    const Virus grazed = Place({0.8f, 8}, kTough), aside = Place({3, 4}, kTough);
    ASSERT_TRUE(StepUntilHurt(wide));
    // A second strike would bring the loss to at least 3200, so this range also shows that the
    // beam hit once.
    EXPECT_THAT(Lost(wide), Within(1600, 1999));
    EXPECT_EQ(Lost(grazed), Lost(wide));
    EXPECT_EQ(Lost(aside), 0);

    EXPECT_GT(Object("Ray").LocalScale().x, 1);
    StepSeconds(0.6);
    EXPECT_EQ(Object("Ray").LocalScale().x, 0);
}

TEST_F(SideWeapon, AMissileSteersToTheNearestVirusAndSplashesItsNeighbours)
{
    Mount(4);
    StepSeconds(3);
    EXPECT_EQ(Named("Tail").size(), 0u) << "launched without a target";

    // Seen from the ship at (0, -5), these are about 10.4, 11.8 and 14.6 away. The neighbour is
    // about 1.4 from the nearest and takes half its damage.
    const Virus nearest = Place({3, 5}, kTough), neighbour = Place({3.8f, 6.2f}, kTough), far = Place({-4, 9}, kTough);
    ASSERT_TRUE(StepUntilHurt(nearest));
    EXPECT_EQ(Lost(nearest), 18000);
    EXPECT_EQ(Lost(neighbour), 9000);
    EXPECT_EQ(Lost(far), 0);

    ASSERT_TRUE(StepUntil([&] { return Lost(nearest) >= 4 * 18000; }, 6)) << "the sides do not reload";
}

TEST_F(SideWeapon, AMissileDoesNotChaseTheNextLifeOfItsTarget)
{
    Mount(4);
    const Virus target = Place({-1.2f, 8}, kTough);
    ASSERT_TRUE(StepUntil([] { return !Named("Tail").empty(); }, 5));
    const LifeRef<SceneObject> missile = Named("Tail").front()->Parent();
    Reincarnate(target, {4, 6});

    float x = 0;
    // The comma expression notes the position and yields false while the missile lives, so x ends
    // as the last place it was seen. That should be near the old target's -1.2, not the new
    // virus's 4.
    ASSERT_TRUE(StepUntil([&] { return !missile || (x = missile->Position().x, false); }, 5));
    EXPECT_NEAR(x, -1.2f, 0.1f);
}

TEST_F(SideWeapon, DronesFireNineShotsEachAndComeHomeToChargeAgain)
{
    const struct {
        int weapon;
        float least, most;
    } cases[] = {{5, 460, 500}, {6, 1100, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        Mount(c.weapon);
        const Virus target = Place({1, 3}, kTough, VirusName::NormalVirus, SplitLevel::Level3);
        for (int sorties = 1; sorties <= 3; ++sorties) {
            // Before the launch no drone is out either, so the next wait would succeed at once
            // without this one.
            ASSERT_TRUE(StepUntil([] { return DronesOut() == 4; }, 5));
            ASSERT_TRUE(StepUntil([] { return DronesOut() == 0; }, 15));
            // Four drones with nine shots each make 36 hits a sortie. The loss is summed over the
            // sorties: after the third, weapon 5 must have dealt 49680 to 54000.
            EXPECT_THAT(Lost(target), Within(sorties * 36 * c.least, sorties * 36 * c.most));
        }
        Exit();
    }
}

TEST_F(SideWeapon, DronesWithoutATargetComeHomeUnfired)
{
    for (const int weapon : {5, 6}) {
        SCOPED_TRACE(weapon);
        Mount(weapon);
        for (int sortie = 0; sortie < 2; ++sortie) {
            ASSERT_TRUE(StepUntil([] { return DronesOut() == 4; }, 5));
            // Shorter than the limit for a sortie with a target, since there are no shots to wait
            // for.
            ASSERT_TRUE(StepUntil([] { return DronesOut() == 0; }, 5));
        }
        EXPECT_EQ(Heard("Sounds/ViceBullet6"), 0);
        Exit();
    }
}

TEST_F(SideWeapon, ADroneThatJustMissesItsDockDoesNotCircleIt)
{
    Mount(5);
    auto& weapon = Object("Hunters").Get<ViceWeapon::DroneWeapon>();
    // The weapon must not send out drones of its own here, as the test waits for the count to
    // return to 0.
    weapon.IsUpdate = false;
    auto& drone = Object("Hunter1").Get<ViceWeapon::Drone>();
    drone.Object().SetParent(nullptr);
    // A quarter unit aside and turned away from straight up, the drone is too close to its dock to
    // reach it by a plain turn.
    drone.Object().Translate({0.25f, 0, 0});
    drone.Face(Rotated(kUp, -20));
    weapon.BackToDock(drone);
    EXPECT_TRUE(StepUntil([] { return DronesOut() == 0; }, 5));
}

TEST_F(SideWeapon, AHunterFliesToItsNextTargetInsteadOfJumpingThere)
{
    Mount(5);
    const Virus first = Place({-2, 1}, kTough);
    // Hits of weapon 5 deal at most 500, so more than 4000 means that at least nine have landed
    // and the sortie is well under way.
    ASSERT_TRUE(StepUntil([&] { return Lost(first) > 8 * 500; }, 10));
    const SceneObject& hunter = Object("Hunter1");
    const Vec3 before = hunter.Position();

    const Virus second = Reincarnate(first, {3, 8});
    Step(3);
    // The new target is about 8.6 from the old one, so a jump would show as a far greater distance
    // after three steps.
    EXPECT_LT(glm::distance(hunter.Position(), before), 1);
    EXPECT_TRUE(StepUntilHurt(second));
}

TEST_F(SideWeapon, ARestartInMidLaunchLeavesTheDronesDocked)
{
    Mount(5);
    const Vec3 dock = Object("Hunter1").Position();
    ASSERT_TRUE(StepUntil([&] { return Object("Hunter1").Position() != dock; }, 5));
    Ship().CurViceWeapon()->Initi();
    // Leaves time for any remainder of the interrupted launch to move the drone off its dock.
    StepSeconds(0.8);
    EXPECT_EQ(DronesOut(), 0);
    EXPECT_EQ(Object("Hunter1").Position(), dock);
}

TEST_F(SideWeapon, TheHeavyShotHurtsAndSlowsAllInItsBlast)
{
    Mount(7);
    // A speed of 0.1, which the blast halves to 0.05 while the virus out of its reach keeps it.
    const Vec2 creep{0, -0.1f};
    const auto place = [&](Vec2 at) { return Place(at, kTough, VirusName::NormalVirus, SplitLevel::Level1, creep); };
    const Virus struck = place({0, 2}), beside = place({2, 1.5f}), far = place({-4, 8});
    ASSERT_TRUE(StepUntilHurt(struck));
    StepSeconds(0.6);

    EXPECT_THAT(Lost(struck), Within(17000, 18000));
    EXPECT_EQ(Lost(beside), Lost(struck));
    EXPECT_NEAR(beside->VirusMove().Speed, 0.05f, 1e-3);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_NEAR(far->VirusMove().Speed, 0.1f, 1e-3);
}

TEST_F(SideWeapon, BladesCutOnlyWhileTheyAreOutAndOncePerEntry)
{
    Mount(8);
    // It covers all the blades' paths, so they are inside it before they begin to cut.
    const Virus engulfing = Place({0, -4}, kTough, VirusName::NormalVirus, SplitLevel::Level5);
    engulfing->SetSizeFactor(SizeCause::Buff, 2.5f);
    StepSeconds(3);
    EXPECT_EQ(Lost(engulfing), 0);
    engulfing->Death(false, false, false, false);

    const Virus ahead = Place({2.6f, -2.5f}, kTough);
    ASSERT_TRUE(StepUntilHurt(ahead));
    EXPECT_THAT(Lost(ahead), Within(27000, 30000));
    // Two cuts deal at most 60000 together, so passing that takes a third one.
    EXPECT_TRUE(StepUntil([&] { return Lost(ahead) > 60000; }, 1));

    // Waiting for the blade to be back at its resting place first ties the second sound to a new
    // sortie.
    ASSERT_TRUE(StepUntil([] { return Object("Blades/Right").LocalPosition() == Vec3(0.8f, 0, 0); }, 10));
    EXPECT_TRUE(StepUntil([&] { return Heard("Sounds/ViceBullet8") == 2; }, 2));
}

TEST_F(SideWeapon, NoneFiresAfterTheShipIsLost)
{
    for (int weapon = 1; weapon <= 8; ++weapon) {
        SCOPED_TRACE(weapon);
        Mount(weapon);
        const Virus target = Place({0, 2}, kTough);
        StepSeconds(1.6); // drones and horns are on their way out
        Game().GameOver();
        // Shots already in flight may still land in this time. The loss is read afterwards, so the
        // next six seconds must add nothing.
        StepSeconds(6);
        const float lost = Lost(target);
        StepSeconds(6);
        EXPECT_EQ(Lost(target), lost);
        EXPECT_THAT(Scenes::FindAll<SideBullet>(), IsEmpty());
        Exit();
    }
}

} // namespace
} // namespace KillVirus
