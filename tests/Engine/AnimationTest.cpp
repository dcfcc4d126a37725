/*
 * Checks timelines and animators by spawning a small object from JSON, stepping the stage frame by
 * frame and comparing the pose with numbers worked out by hand. A step is a sixtieth of a second,
 * so 60 of them play a clip of the default length of one second. Most expectations build on the
 * rest pose that SpawnWith gives: x is 5, the scale is 2, and the child Icon has an angle of 10
 * and a y of -20. Clips change that pose while they play and give it back when they are stopped or
 * their object is deactivated.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/UI/Image.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Frame times add up in floating point, so poses between keys are compared with this tolerance.
constexpr float kNear = 1e-3f;

class Animation : public Testing::Stage {
public:
    SceneObject& SpawnWith(const std::string& component)
    {
        return Spawn(R"({"name": "Thing", "position": [5, 0], "scale": 2, "components": [)" + component + R"(],
            "children": [{"name": "Icon", "angle": 10, "rect": {"anchor": "Top", "position": [0, -20]},
                          "components": [{"type": "Image", "sprite": "Engine/Disc"}]}]})");
    }

    // Covers the ways out of a state: Attack goes on by itself through "next", Die is entered from
    // whichever state is current because its transition has no "from", and it is left only at its
    // end with the flag lowered. Cheer needs a trigger while in Idle.
    Animator& SpawnSoldier()
    {
        return SpawnWith(R"({"type": "Animator",
            "states": [{"name": "Idle", "loop": true, "scale": [1, 2, 1]},
                       {"name": "Attack", "seconds": 0.5, "next": "Idle", "move": [[1, 0], [3, 0]]},
                       {"name": "Cheer"},
                       {"name": "Die", "target": "Icon", "alpha": [1, 0], "sprite": ["Engine/Ring"]}],
            "transitions": [{"to": "Die", "flag": "Dead"},
                            {"from": "Die", "to": "Idle", "flag": "Dead", "is": false, "atEnd": true},
                            {"from": "Idle", "to": "Cheer", "trigger": "Won"}]})")
            .Get<Animator>();
    }
};

TEST_F(Animation, KeysAreTimedAndEased)
{
    // "move" is added to the resting x of 5, while "position" replaces it. In the first case 45
    // frames are 0.75 s, halfway from 8 back to 0, so x is 5 + 4 = 9. Two times for three keys
    // give the first and the last, so [1, 2] puts the middle key at 1.5 s, and before 1 s the
    // first key holds. With InQuad, halfway counts as a quarter: 8 - 2 = 6, and x is 11.
    const struct {
        const char* clip;
        int frames;
        float x;
    } cases[] = {
        {R"("move": [0, 8, 0], "ease": "Linear")", 45, 9},
        {R"("move": [0, 8, 0], "ease": "Linear", "seconds": 2, "loop": true)", 135, 7},
        {R"("move": [0, 8, 0], "ease": "Linear", "loop": true, "phase": 0.25, "speed": 0.5)", 30, 13},
        {R"("move": [2, 8, 0], "times": [1, 2])", 30, 7},
        {R"("move": [2, 8, 0], "times": [1, 2])", 90, 13},
        {R"("move": [0, 8, 0], "times": [0, 0.5, 2.5], "eases": ["Linear", "InQuad"])", 90, 11},
        {R"("position": [1, 3])", 200, 3},
    };
    for (const auto& c : cases) {
        const SceneObject& thing = SpawnWith(std::string(R"({"type": "Timeline", )") + c.clip + "}");
        Step(c.frames);
        EXPECT_NEAR(thing.LocalPosition().x, c.x, kNear) << c.clip;
    }
}

TEST_F(Animation, ACopyPosesItsOwnPartsAtOnceAndLeavesThemAtRest)
{
    SceneObject& source = SpawnWith(R"({"type": "Timeline", "scale": [0.5, 1], "tracks": [
        {"target": "Icon", "move": [[0, 100], 0], "angle": [20, 0], "color": ["#000000"], "fill": [0.5], "alpha": [0, 1],
         "sprite": ["Engine/Ring", "Engine/Glow", "Engine/Spark"], "active": [false, true]}]})");
    // Deactivation puts the source back at rest, so the copy is made from resting values and not
    // from a pose.
    source.SetActive(false);
    SceneObject& thing = Instantiate(source, nullptr);
    SceneObject& icon = thing.Child("Icon");
    const Image& image = icon.Get<Image>();
    const auto look = [&] {
        return std::tuple(thing.LocalScale().x, icon.Rect().AnchoredPosition().y, std::round(icon.LocalAngle()),
                          image.color.r, image.fill, icon.Get<CanvasGroup>().alpha, image.sprite->Name(),
                          icon.IsActive());
    };
    // The second life shows that the first one left nothing behind that would shift the pose.
    for (int life = 0; life < 2; ++life) {
        thing.SetActive(true);
        // Scale, move and angle build on the rest pose: 2 * 0.5 = 1, -20 + 100 = 80 and 10 + 20 =
        // 30. The other tracks replace their values.
        EXPECT_EQ(look(), std::tuple(1, 80, 30, 0, 0.5f, 0, "Ring", false));
        // 35 of 60 frames is past the half, so the second of the two "active" keys already holds.
        // Without given times such a key does not wait for the end of the clip.
        Step(35);
        EXPECT_EQ(image.sprite->Name(), "Glow");
        EXPECT_TRUE(icon.IsActive());
        thing.SetActive(false);
        EXPECT_EQ(look(), std::tuple(2, -20, 10, 1, 1, 1, "Disc", true));
    }
}

TEST_F(Animation, AnAnimatedObjectCanStillBePlaced)
{
    SceneObject& thing = SpawnWith(R"({"type": "Timeline", "loop": true, "move": [[0, 1], [0, 3], [0, 1]]})");
    // Placing the object moves the rest position that the clip adds to. After 30 frames the offset
    // is at its middle key, so y is 50 + 3, and the 30 steps to the right are kept as well.
    thing.SetLocalPosition({0, 50, 0});
    for (int frame = 0; frame < 30; ++frame) {
        thing.Translate(kRight);
        Step();
    }
    EXPECT_NEAR(thing.LocalPosition().x, 30, kNear);
    EXPECT_NEAR(thing.LocalPosition().y, 53, kNear);
}

TEST_F(Animation, ATimelineWaitsPausesAndStops)
{
    SceneObject& thing = SpawnWith(
        R"({"type": "Timeline", "playOnActivation": false, "realTime": true, "move": [10, 70], "ease": "Linear"})");
    Timeline& timeline = thing.Get<Timeline>();
    // With game time standing still, only a timeline in real time can move.
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(thing.LocalPosition().x, 5);

    thing.SetActive(false);
    // Play on an inactive object is remembered and begins with its activation.
    timeline.Play();
    thing.SetActive(true);
    Step(10);
    timeline.Pause();
    Step(10);
    // Ten of 60 frames lead from 10 to 20, on top of the resting 5; the paused frames do not
    // count.
    EXPECT_NEAR(thing.LocalPosition().x, 25, kNear);
    timeline.Resume();
    // 10 + 49 = 59 frames, one short of the end.
    Step(49);
    EXPECT_TRUE(timeline.IsPlaying());
    Step();
    EXPECT_FALSE(timeline.IsPlaying());
    timeline.Stop();
    EXPECT_EQ(thing.LocalPosition().x, 5);
}

TEST_F(Animation, AClipMayHideItsOwnObjectAndOutliveATarget)
{
    SceneObject& thing = SpawnWith(R"({"type": "Timeline", "times": [0, 1], "active": [true, false],
        "tracks": [{"target": "Icon", "angle": [0, 90]}, {"scale": [1, 3]}]})");
    // The track of a lost target must be skipped and not fall back on the object itself, whose
    // angle therefore stays 0.
    Destroy(thing.Child("Icon"));
    Step(59);
    EXPECT_TRUE(thing.IsActive());
    EXPECT_EQ(thing.LocalAngle(), 0);
    Step();
    EXPECT_FALSE(thing.IsActive());
    // Hiding the object ends the clip, so the scale is back at 2 and not at the last key's 2 * 3 =
    // 6.
    EXPECT_EQ(thing.LocalScale().x, 2);
}

TEST_F(Animation, AStateShowsItsEndBeforeTheNextBegins)
{
    Animator& animator = SpawnSoldier();
    const SceneObject& thing = animator.Object();
    Step(90);
    // A looping state counts its rounds: 90 frames of a one-second clip give 1.5.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, kNear);

    // No transition names this trigger, but a state does, and that state is entered at once.
    // Idle's scale is given back in the same call.
    animator.SetTrigger("Attack");
    EXPECT_EQ(thing.LocalScale().x, 2);
    runtime.Frame(0.3);
    // 0.6 s overshoots the half second of Attack, yet the time stops at 1 and the last key shows
    // (5 + 3 = 8) for this frame. Idle has to wait for the next one.
    runtime.Frame(0.3);
    EXPECT_EQ(animator.StateName(), "Attack");
    EXPECT_EQ(animator.NormalizedTime(), 1);
    EXPECT_EQ(thing.LocalPosition().x, 8);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(thing.LocalPosition().x, 5);
}

TEST_F(Animation, ATriggerWaitsForItsStateAndIsUsedOnce)
{
    Animator& animator = SpawnSoldier();
    animator.Play("Attack");
    // Won counts only in Idle, so it is kept through the 30 frames of Attack and used as soon as
    // Idle is reached.
    animator.SetTrigger("Won");
    Step(20);
    EXPECT_EQ(animator.StateName(), "Attack");
    Step(20);
    EXPECT_EQ(animator.StateName(), "Cheer");
    animator.Play("Idle");
    // A trigger that was not used up would lead to Cheer again.
    Step(2);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_THROW(animator.SetTrigger("Lost"), std::invalid_argument);
    EXPECT_THROW(animator.SetFlag("Lost", true), std::invalid_argument);
}

TEST_F(Animation, AFlagHoldsUntilItIsLoweredOrTheObjectIsDeactivated)
{
    Animator& animator = SpawnSoldier();
    animator.SetFlag("Dead", true);
    Step(31);
    animator.SetFlag("Dead", false);
    // Die lasts 60 frames, and after 31 + 30 = 61 it still shows although the flag is down; the
    // next frame leaves it.
    Step(30);
    EXPECT_EQ(animator.StateName(), "Die");
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.SetFlag("Dead", true);
    Step();
    // Deactivation lowers the flag too, or the next step would enter Die again.
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animation, MistakesFailTheLoad)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Timeline", "times": [0, 1, 2], "alpha": [0, 1]})", "a time for each key"},
        {R"({"type": "Timeline", "times": [1, 0]})", "must not fall"},
        {R"({"type": "Timeline", "seconds": 0})", "more than 0 seconds"},
        {R"({"type": "Timeline", "fill": [0, 1]})", "Image"},
        {R"({"type": "Animator", "states": [{"name": "A", "next": "B"}]})", "no animation state \"B\""},
    };
    // SpawnWith puts an Image on the child alone, so a "fill" aimed at the object itself has
    // nothing to work on.
    for (const auto& c : cases)
        EXPECT_THAT([&] { SpawnWith(c.first); }, ThrowsMessage<std::exception>(HasSubstr(c.second)));
}

} // namespace
} // namespace Engine
