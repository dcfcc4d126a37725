/*
 * Puts viruses into the real scene and checks what becomes of them: pictures, sounds, coins, size,
 * speed and heading. A typical test places one, acts on it directly or through the spawner, steps
 * some frames and reads the result back with the helpers of VirusStage. Viruses, sounds and props
 * outlast one pass of a loop, so a test that loops must clear them or count on from what is there.
 */
#include "Games/PVE/KillVirus/VirusStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

#include <fmt/core.h>

namespace KillVirus {
namespace {

using namespace Engine;
using namespace testing;
using enum VirusName;

class VirusLife : public VirusStage {
protected:
    /// The names of the pictures on it that have a colour level.
    static std::vector<std::string> ColoredPicturesOf(const BaseVirus& virus)
    {
        std::vector<std::string> names;
        virus.Object().Walk([&](SceneObject& part) {
            const auto* graphic = part.Find<Graphic>();
            if (!graphic || part.Find<Text>())
                return;
            // A graphic without a sprite gets a made-up name, such as nothing_on_Eye for a part
            // named Eye. The underscore carries it past the filter below and its ending fails the
            // colour check, so a missing picture is not passed over.
            const std::string name(graphic->ShownSprite() ? graphic->ShownSprite()->Name()
                                                          : "nothing_on_" + part.Name());
            if (name.find('_') != name.npos)
                names.push_back(name);
        });
        return names;
    }
};

TEST_F(VirusLife, EveryKindIsWhollyDrawnInEveryColour)
{
    for (int kind = 1; kind <= 16; ++kind) {
        for (int color = 0; color < kColorLevels; ++color) {
            SCOPED_TRACE(NameOf(VirusName{kind}));
            BaseVirus& virus = *Game().Spawner().SpawnVirus(
                VirusName{kind}, {ColorLevel{color}, 9, 0, kUp, SplitLevel::Level2}, {0, 5, 0}, true);
            EXPECT_THAT(ColoredPicturesOf(virus), AllOf(SizeIs(Gt(2)), Each(EndsWith("_" + std::to_string(color)))));
            Dismiss(virus);
        }
    }
}

TEST_F(VirusLife, EveryKindDividesPaysAndBursts)
{
    for (int value = 1; value <= 16; ++value) {
        const VirusName kind{value};
        SCOPED_TRACE(NameOf(kind));
        const Life parent = Place({0, 4}, 50, kind, SplitLevel::Level3, {0, -0.01f});
        const int coins = VirusGameDataAdapter::GetCurLevelCoin();
        ASSERT_TRUE(StepUntil([&] { // a shield has to come down first
            Kill(parent);
            return !parent;
        }));

        EXPECT_EQ(VirusGameDataAdapter::GetCurLevelCoin(), coins + 1);
        // The count runs on through the loop, so the third kind must find three sounds. That needs
        // the children to be dismissed silently.
        EXPECT_EQ(Heard("Sounds/VirusDeath"), value);
        EXPECT_THAT(Named("Fragment").size(), AllOf(Ge(5u), Le(9u)));
        ASSERT_EQ(Alive().size(), kind == ThreePointsVirus ? 3u : 2u);
        for (const Life& child : Alive()) {
            EXPECT_EQ(child->Kind(), kind);
            EXPECT_EQ(child->SplitLevel, SplitLevel::Level2);
            EXPECT_THAT(child->CurColorLevel, AnyOf(ColorLevel::Level1, ColorLevel::Level2));
            EXPECT_FLOAT_EQ(child->VirusMove().Speed, 0.01f);
            // 0.707 is the cosine of 45 degrees: a child sets off within 45 degrees of straight
            // up, although its parent was moving down.
            EXPECT_GE(child->VirusMove().MoveDirection.y, 0.707f);
            Dismiss(child);
        }
        // Fragments left over from this kind would be counted with those of the next.
        StepSeconds(0.7);
        EXPECT_THAT(Named("Fragment"), IsEmpty());
    }
}

TEST_F(VirusLife, OnlyThoseThatDivideDropPickups)
{
    const auto dropsOf = [&](SplitLevel split) {
        for (int i = 0; i < 60; ++i)
            Place({0, 5}, 1, NormalVirus, split)->Death(false, false, false, true);
        int drops = 0;
        // Props from an earlier call are counted again, so the Level1 call, which must find none,
        // has to come first.
        for (const SceneObject& prop : Object("PropPools").Children())
            drops += prop.IsActive();
        return drops;
    };
    EXPECT_EQ(dropsOf(SplitLevel::Level1), 0);
    EXPECT_THAT(dropsOf(SplitLevel::Level2), AllOf(Gt(5), Lt(30)));
}

TEST_F(VirusLife, AHitShowsInTheNumberTheColourAndAShortSwell)
{
    const Life virus = Place({0, 4}, 100, NormalVirus, SplitLevel::Level5);
    virus->Injured(30.5f, true);
    // 100 - 30.5 leaves 69.5, shown as 70, and the swell adds 6 percent to the Level5 size of 2.
    EXPECT_EQ(LabelOf(virus), "70");
    EXPECT_FLOAT_EQ(SizeOf(virus), 2.12f);

    Step();
    virus->Injured(60, true);
    EXPECT_THAT(ColoredPicturesOf(virus), Each(EndsWith("_7")));
    EXPECT_FLOAT_EQ(virus->HealthBar().Object().LocalScale().x, 1.4f) << "the size of three digits stays";
    // Three frames have passed since the first hit but only two since the second, and the virus is
    // still swollen. The end of the swell is timed from the latest hit.
    Step(2);
    EXPECT_FLOAT_EQ(SizeOf(virus), 2.12f);
    Step();
    EXPECT_EQ(SizeOf(virus), 2);
}

TEST_F(VirusLife, ALaterVirusIsDrawnOverAnEarlierOneAndAnAdsorberOverAll)
{
    const auto orderOfNew = [](VirusName kind) { return Place({0, 4}, 1, kind)->Object().Get<SortingGroup>().order; };
    const int first = orderOfNew(FastVirus), adsorber = orderOfNew(AdsorptionVirus), last = orderOfNew(NormalVirus);
    EXPECT_LT(first, last);
    EXPECT_LT(last, adsorber);
}

TEST_F(VirusLife, NothingOfOneLifeActsOnTheNext)
{
    Life virus = Place({0, 8}, 100, TrackingVirus, SplitLevel::Level1, {0.1f, 0});
    ASSERT_TRUE(StepUntil([&] { return virus->VirusMove().IsTracking; }));
    Game().Spawner().StartBiggerVirus();
    Game().Spawner().ActiveVirus();
    virus->VirusMove().Palsy();
    Step(2);
    virus->Injured(1, true);

    virus = Reincarnate(virus, {-3, 5}, 7, SplitLevel::Level1, {1, 0});
    // From x = -3 at speed 1, one second leads to -2. A palsy carried over would halve the speed
    // and end near -2.5, and a leftover ActiveVirus buff would double it and end near -1.
    StepSeconds(1);
    EXPECT_NEAR(PlaceOf(virus).x, -2, 1e-3);
    EXPECT_EQ(PlaceOf(virus).y, 5);
    EXPECT_EQ(SizeOf(virus), 0.5f);
    EXPECT_EQ(LabelOf(virus), "7");
    EXPECT_EQ(PartOf(virus, "Arrow4").Get<Rosette>().color.a, 1);
}

TEST_F(VirusLife, HealMarkersRiseInOneStreamUntilTheLastSourceStops)
{
    struct Source final : ICure {
    } first, second;
    const auto markersAfter = [&](double seconds) {
        StepSeconds(seconds);
        return Named("AddHealth").size();
    };
    const Life virus = Place({0, 4}, 100, FastVirus);
    virus->Injured(3, false);
    // StartCure answers the health really gained: from 97 the first source restores 2, and the
    // second finds room for only 1 of its 2.
    EXPECT_EQ(virus->StartCure(first, 2), 2);
    EXPECT_EQ(virus->StartCure(second, 2), 1);
    EXPECT_EQ(markersAfter(0.1), 1u);

    virus->StopCure(first);
    EXPECT_EQ(markersAfter(1), 2u);
    virus->StopCure(second);
    EXPECT_EQ(markersAfter(0.5), 0u);

    // A normal virus does not wait to be stopped.
    const Life normal = Place({3, 4}, 100);
    normal->Injured(1, false);
    normal->StartCure(first, 1);
    EXPECT_EQ(normal->StartCure(first, 1), 0);
    EXPECT_EQ(markersAfter(0.5), 0u);
}

TEST_F(VirusLife, OnceThePoolsAreWarmNoShotOrHitMakesAnObject)
{
    const Life virus = Place({0, 2}, 1'000'000, NormalVirus, SplitLevel::Level5);
    VirusPlayerDataAdapter::AddShootNum(9);
    SetMainGun(true);
    StepSeconds(3);

    const float health = HealthOf(virus);
    // Ids are handed out in sequence, so the objects made before and after these three seconds are
    // neighbours only if nothing was created between them.
    const int lastId = CreateObject("Before").Id();
    StepSeconds(3);
    EXPECT_EQ(CreateObject("After").Id(), lastId + 1);
    // Shows that shots did land meanwhile; with an idle gun the id check would prove nothing.
    EXPECT_LT(HealthOf(virus), health - 1000);
}

using VirusMotion = VirusStage;

TEST_F(VirusMotion, BouncesOffThreeEdgesAndComesBackFromTheFourth)
{
    // At speed 6 a frame of 1/60 s covers 0.1. From x = -4.79 that would reach -4.89, so the virus
    // is held at -4.8 and turned right; one already outside at -5.3 is put on the edge too. One
    // coming in from above moves freely from 10.85 to 10.75, and one that passes the bottom from
    // -9.15 reappears at 11.2, still heading down.
    const struct {
        Vec2 from, velocity, to, direction;
    } cases[] = {
        {{-4.79f, 0}, {-6, 0}, {-4.8f, 0}, {1, 0}},   {{-5.3f, 0}, {6, 0}, {-4.8f, 0}, {1, 0}},
        {{4.79f, 0}, {6, 0}, {4.8f, 0}, {-1, 0}},     {{0, 9.95f}, {0, 6}, {0, 10}, {0, -1}},
        {{0, 10.85f}, {0, -6}, {0, 10.75f}, {0, -1}}, {{3, -9.15f}, {0, -6}, {3, 11.2f}, {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from {}, {}", c.from.x, c.from.y));
        const Life virus = Place(c.from, 1, NormalVirus, SplitLevel::Level1, c.velocity);
        Step();
        EXPECT_LT(glm::distance(PlaceOf(virus), c.to), 1e-3);
        EXPECT_LT(glm::distance(Vec2(virus->VirusMove().MoveDirection), c.direction), 1e-3);
        Dismiss(virus);
    }
}

TEST_F(VirusMotion, NoneStaysOnALevelCourseBelowTheShipOrAboveItsBullets)
{
    for (const float y : {-8.8f, 9.7f}) {
        const Life virus = Place({0, y}, 1, NormalVirus, SplitLevel::Level1, {3, 0});
        EXPECT_TRUE(StepUntil([&] { return glm::abs(PlaceOf(virus).y) < 8; }, 15)) << y;
        Dismiss(virus);
    }
}

TEST_F(VirusMotion, TurnsAwayFromAVirusThatItTouches)
{
    using enum SplitLevel;
    // The obstacle lies to the left, so the way out is (1, 0). Twice that added to the heading (0,
    // -1) gives (2, -1), or -26.57 degrees. Head on the same sum is exactly (1, 0), and the
    // expected 10 degrees are the tilt. Against a smaller virus a bruiser keeps more of its
    // course, (1, -2) or -63.43 degrees; a larger one turns it right round.
    const struct {
        const char* what;
        VirusName kind;
        SplitLevel size;
        Vec2 at, heading;
        float degrees;
    } cases[] = {
        {"a plain push", NormalVirus, Level2, {1, 0}, {0, -1}, -26.57f},
        {"head on, and so tilted", NormalVirus, Level2, {1, 0}, {-1, 0}, 10},
        {"a bruiser and its equal", CollisionVirus, Level2, {1, 0}, {0, -1}, -26.57f},
        {"a bruiser and a smaller one", CollisionVirus, Level3, {1, 0}, {0, -1}, -63.43f},
        {"a bruiser and a larger one", CollisionVirus, Level1, {1, 0}, {0, -1}, 90},
        {"not yet in the play area", NormalVirus, Level2, {1, 9.8f}, {0, -1}, -90},
    };
    for (const auto& c : cases) {
        const Life obstacle = Place({0, c.at.y}, 1, NormalVirus, Level2);
        const Life virus = Place(c.at, 1, c.kind, c.size, c.heading * 0.001f);
        Step(3);
        EXPECT_NEAR(SignedAngle(kRight, virus->VirusMove().MoveDirection), c.degrees, 0.1) << c.what;
        Dismiss(virus);
        Dismiss(obstacle);
    }
}

TEST_F(VirusMotion, PalsyAndBuffsCombineAndWearOffInAnyOrder)
{
    VirusMrg& spawner = Game().Spawner();
    const Life virus = Place({0, 8}, 1, NormalVirus, SplitLevel::Level1, {0, -0.4f});
    const auto settlesAt = [&](float speed, float size) {
        StepSeconds(0.55);
        EXPECT_NEAR(virus->VirusMove().Speed, speed, 1e-4);
        EXPECT_FLOAT_EQ(SizeOf(virus), size);
    };

    spawner.ActiveVirus();
    spawner.StartBiggerVirus();
    // Placed after the size buff began, it keeps its 0.5: the buff reaches only viruses alive at
    // its start.
    const Life later = Place({4, 8}, 1);
    settlesAt(0.8f, 1);
    EXPECT_EQ(SizeOf(later), 0.5f);

    spawner.ActiveVirus(); // a running buff is not doubled
    spawner.WeakenVirus();
    settlesAt(0.4f, 1);
    // The factors multiply: 0.4 doubled by ActiveVirus, then halved by WeakenVirus and again by
    // the palsy, gives 0.2. Ending the first leaves 0.1.
    virus->VirusMove().Palsy();
    settlesAt(0.2f, 1);

    spawner.UnActiveVirus();
    spawner.RecoverBiggerVirus();
    settlesAt(0.1f, 0.5f);
    spawner.NotWeakenVirus();
    settlesAt(0.2f, 0.5f);
    // The palsy still held after three checks of 0.55 s, 1.65 s in all. This wait and the next
    // check make it 3.6 s, by when it must be over.
    StepSeconds(1.4);
    settlesAt(0.4f, 0.5f);

    spawner.StartBiggerVirus(); // the last one has removed itself
    settlesAt(0.4f, 1);
}

} // namespace
} // namespace KillVirus
