/*
 * Covers the player's ship and what it relies on: finger and key control, slowing, volleys, rate
 * of fire, the grace after a revival, the camera shake and the object pools. The tests place the
 * finger in screen coordinates converted from world positions, and they start from an arena where
 * the main gun is off and the ship is invincible. Expected numbers come from a frame of 1/60 s and
 * from ten bullets a second with a power of 5.
 */
#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirus/ShooterStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusCameraShake.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerMove.h"

#include <set>

namespace KillVirus {
namespace {

using namespace Engine;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using PlayerShip = ShooterStage;

TEST_F(PlayerShip, FollowsOnlyAFingerThatCameDownOnItAndStaysInItsBox)
{
    OpenArena();
    const Vec2 start = ShipPosition();
    // This finger lands away from the ship, so sliding over to the ship later must not take hold
    // of it.
    Press(OnScreen({4, 5}));
    MoveTo(OnScreen(start + Vec2(0.5f, 0)));
    Step(20);
    Release();
    EXPECT_EQ(ShipPosition(), start);

    Press(OnScreen(start));
    // The target lies outside the box in both directions, so the ship stops in the corner at (4.8,
    // -8).
    MoveTo(OnScreen({5.3f, -8.5f}));
    StepSeconds(1);
    EXPECT_EQ(ShipPosition(), Vec2(4.8f, -8));

    MoveTo(OnScreen({0, 0}));
    // Let go after a single move, the ship stays where that frame left it and does not glide on
    // towards the middle.
    Release();
    const Vec2 letGo = ShipPosition();
    StepSeconds(1);
    EXPECT_EQ(ShipPosition(), letGo);
    EXPECT_GT(letGo.x, 3);
}

TEST_F(PlayerShip, IsSlowUntilTheLastSlowingVirusLetsGo)
{
    OpenArena();
    // Drags by one unit for one frame, so the distance covered is itself the share: 1/6 when free,
    // and 0.4 of that when slowed.
    const auto shareCovered = [&] {
        StepSeconds(0.1);
        const Vec2 start = ShipPosition();
        Press(OnScreen(start));
        MoveTo(OnScreen(start + Vec2(1, 0)));
        Release();
        return ShipPosition().x - start.x;
    };
    const LifeRef<BaseVirus> first = Place({-4, 8}, 10), second = Place({4, 8}, 10);

    Ship().AddDecelerate(first);
    Ship().AddDecelerate(second);
    Ship().RemoveDecelerate(first);
    // The second virus still holds the ship, so it stays slow, and two holds had not slowed it
    // twice.
    EXPECT_NEAR(shareCovered(), 0.4 / 6, 0.005);
    Ship().RemoveDecelerate(second);
    EXPECT_NEAR(shareCovered(), 1.0 / 6, 0.005);
}

TEST_F(PlayerShip, KeysMoveItOnlyWhenAskedTo)
{
    OpenArena();
    const Vec2 start = ShipPosition();
    // The event alone must not move the ship; the movement comes from the call to `KeyMove`
    // further down.
    Tool::EventManager::TriggerEvent(FirstByteClick3DownEvent{});
    Step(10);
    EXPECT_EQ(ShipPosition(), start);

    Ship().Mover().KeyMove();
    EXPECT_GT(ShipPosition().y, start.y);
    EXPECT_EQ(Normalized(Ship().Mover().MoveDirection), kUp);
}

TEST_F(PlayerShip, AVolleySpreadsToLanesCentredOnTheMuzzle)
{
    OpenArena();
    // Neighbouring lanes are 0.35 apart and centred, so two lie at half of that on either side. A
    // shot is added after each pass to suit the next row.
    const std::vector<float> cases[] = {{0}, {-0.175f, 0.175f}, {-0.35f, 0, 0.35f}};
    for (const std::vector<float>& lanes : cases) {
        // Gives the previous volley time to leave, since the search by name below would find its
        // bullets too.
        StepSeconds(1);
        Ship().Object().Get<VirusPlayerShoot>().Shoot();
        StepSeconds(0.2);
        std::vector<float> xs;
        for (const SceneObject* bullet : Named("BulletBlue"))
            xs.push_back(bullet->Position().x);
        // The scene's order says nothing about lanes, and `Pointwise` compares by position as well
        // as by count.
        std::ranges::sort(xs);
        EXPECT_THAT(xs, Pointwise(FloatNear(1e-4f), lanes));
        VirusPlayerDataAdapter::AddShootNum(1);
    }
}

TEST_F(PlayerShip, FiresTenBulletsASecondAndEachHitsOneVirus)
{
    OpenArena();
    // Both stand in the same line of fire, the far one behind, so a bullet that went on after its
    // hit would show in the far one's health.
    const LifeRef<BaseVirus> near = Place({0, 0}, 1000), far = Place({0, 4}, 1000);
    SetMainGun(true);
    StepSeconds(4);
    SetMainGun(false);
    StepSeconds(1);

    // Four seconds at ten bullets a second are 40 hits of 5, which leaves 800. The tolerance is
    // one bullet.
    EXPECT_NEAR(near->VirusHealth.Value(), 1000 - 40 * 5, 5);
    EXPECT_EQ(far->VirusHealth.Value(), 1000);
    EXPECT_THAT(Named("BulletBlue"), IsEmpty());
}

TEST_F(PlayerShip, ARevivedShipIsSafeForThreeSeconds)
{
    OpenArena();
    // The arena has already made the ship invincible for good; reviving replaces that with a
    // limited time, which the last check sees run out.
    Ship().Revive();
    // The virus sits right on the ship, so the game would end if the protection lapsed early.
    Place(ShipPosition(), 1000);
    StepSeconds(2.9);
    EXPECT_TRUE(Ship().Invincible);
    EXPECT_FALSE(Game().IsGameOver());
    StepSeconds(0.2);
    EXPECT_FALSE(Ship().Invincible);
}

TEST_F(PlayerShip, TheCameraComesBackAfterManyShakes)
{
    OpenArena();
    const SceneObject& camera = Camera::Main().Object();
    const Vec3 rest = camera.Position();
    float farthest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Starts a new shake every frame, before the last has ended. Taking the shaken position
        // for the resting one would let the camera drift away bit by bit.
        VirusCameraShake::Instance().Shake();
        Step();
        farthest = glm::max(farthest, glm::distance(camera.Position(), rest));
    }
    StepSeconds(0.3);
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LT(glm::distance(camera.Position(), rest), 1e-4f);
}

using ShooterPools = ShooterStage;

TEST_F(ShooterPools, ACopyThatIsReturnedTwiceIsHandedOutOnce)
{
    OpenArena();
    PropPools& pool = PropPools::Instance();
    SceneObject& coin = *pool.Spawn("Coin");
    bool called = false;
    // The call belongs to the coin's present life. It must be dropped on return, even though the
    // same object is soon in use again.
    DelayedCall(coin, 0.1f, [&] { called = true; });
    pool.DeSpawn(coin);
    pool.DeSpawn(coin);

    // A set keeps each address once, so an object handed out twice would leave fewer than 50.
    std::set<SceneObject*> handedOut;
    for (int i = 0; i < 50; ++i)
        handedOut.insert(pool.Spawn("Coin"));
    StepSeconds(0.2);
    EXPECT_EQ(handedOut.size(), 50u);
    EXPECT_TRUE(handedOut.contains(&coin));
    EXPECT_FALSE(called);
}

TEST_F(ShooterPools, AnUnknownNameIsAnErrorAndAnUnknownObjectIsDestroyed)
{
    OpenArena();
    EXPECT_EQ(BulletPools::Instance().Spawn("Anvil"), nullptr);
    EXPECT_THAT(Testing::TakeErrors(), testing::ElementsAre(testing::HasSubstr("(Anvil)")));

    const Ref<SceneObject> stranger = CreateObject("Anvil");
    BulletPools::Instance().DeSpawn(stranger);
    // Destruction takes effect in the frame's course, so the reference is checked after a step.
    Step();
    EXPECT_FALSE(stranger);
}

} // namespace
} // namespace KillVirus
