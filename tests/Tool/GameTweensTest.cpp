/*
 * Runs tween components from authored JSON on a child element and compares what they do with
 * worked values. Make builds the parent and child, connects counters to the tween's signals and
 * then activates the parent. The counters belong to the fixture, so they add up over all the
 * tweens made in one test.
 */
#include "Support/Stage.h"
#include "Tool/Components.h"
#include "Tool/Tweens/GameTweenBase.h"

#include <fmt/core.h>

using namespace Engine;
using namespace Tool;

namespace {

struct TweenComponents : Testing::Stage {
    /// A tween of one second, on an element at rest in a parent that is moved and turned.
    GameTweenBase& Make(std::string_view type, std::string_view settings, std::string_view rect = R"("rect": {},)")
    {
        Tool::RegisterComponents();
        // The parent starts inactive so that the counters are connected before a tween can play on
        // its own. Doubled braces are literal braces to fmt.
        SceneObject& parent = Spawn(fmt::format(R"({{"active": false, "position": [10, 0], "angle": 90, "children": [
            {{{} "components": [{{"type": "{}", "time": 1, {}}}]}}]}})",
                                                rect, type, settings));
        GameTweenBase& tween = *TweenExtensions::GetTween(parent.Child(0));
        tween.onStart.Connect(tween, [this] { ++starts; });
        tween.onUpdate.Connect(tween, [this] { ++updates; });
        tween.onComplete.Connect(tween, [this] { ++completions; });
        parent.SetActive(true);
        return tween;
    }

    int starts = 0, updates = 0, completions = 0;
};

TEST_F(TweenComponents, TakeTheirAuthoredWay)
{
    const auto x = [](SceneObject& object) { return object.Position().x; };
    const auto angle = [](SceneObject& object) { return object.Angle(); };
    const auto size = [](SceneObject& object) { return object.LocalScale().x; };
    // Unless a curve is set, 0.75 of the way is done at half time. The parent is at x 10 and
    // turned by 90 degrees, so a local y of 4 is a world x of 10 - 4 = 6, and halfway the element
    // is at 10 - 3 = 7.
    const struct {
        const char *type, *settings;
        float (*read)(SceneObject&);
        float halfWay, atEnd;
    } cases[] = {
        {"DoMove", R"("endValue": [0, 4, 0])", x, 7, 6},
        {"DoMove", R"("endValue": [2, 0, 0], "space": "World")", x, 4, 2},
        {"DoMove", R"("endValue": [0, 0, 0], "itsLocation": false, "startValue": [0, 8, 0])", x, 8, 10},
        {"DoRotation", R"("endValue": [0, 0, 40])", angle, 120, 130},
        {"DoRotation", R"("endValue": [0, 0, 50], "space": "World")", angle, 60, 50},
        {"DoScale", R"("endValue": [5, 5, 5], "delay": 0.5)", size, 1, 5},
        {"DoScale", R"("endValue": [5, 5, 5], "curveType": "TweenCurve", "tweenCurve": "InQuad")", size, 2, 5},
        {"DoScale", R"("endValue": [5, 5, 5], "curveType": "AnimationCurve", "animCurve": [[0, 0], [0.5, 2], [1, 1]])",
         size, 9, 5},
        {"DoScale", R"("endValue": [5, 5, 5], "loop": true, "loopCount": 2, "loopType": "PingPong")", size, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        SceneObject& element = Make(c.type, c.settings).Object();
        StepSeconds(0.5);
        EXPECT_NEAR(c.read(element), c.halfWay, 0.01f);
        StepSeconds(2);
        EXPECT_NEAR(c.read(element), c.atEnd, 0.01f);
    }
    EXPECT_EQ(starts, std::ssize(cases));
    EXPECT_EQ(completions, std::ssize(cases));
}

TEST_F(TweenComponents, WaitForPlayAndStartAfreshAfterStop)
{
    GameTweenBase& tween = Make("DoScale", R"("endValue": [2, 2, 2], "playOnAwake": false)");
    StepSeconds(2);
    EXPECT_EQ(updates, 0);

    tween.Play();
    Step(10);
    tween.Stop();
    StepSeconds(2);
    // The ten updates come from the ten steps before Stop; the two seconds after it add none.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completions, 0);

    tween.Play();
    StepSeconds(1.1);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenComponents, LoopUntilDisabled)
{
    // A loopCount of 0 sets no end, so the tween is still alive after five one-second rounds.
    GameTweenBase& tween = Make("DoRotation", R"("loop": true, "loopCount": 0)");
    StepSeconds(5);
    EXPECT_EQ(runtime.Stats().tweens, 1u);
    tween.SetEnabled(false);
    EXPECT_EQ(runtime.Stats().tweens, 0u);
    // Disabling removes the tween without reporting completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenComponents, DoNothingWithoutARectangle)
{
    // The empty last argument leaves "rect" out of the element. Even an explicit Play then raises
    // no signal.
    Make("DoScale", R"("itsLocation": false)", "").Play();
    StepSeconds(2);
    EXPECT_EQ(starts + updates + completions, 0);
}

} // namespace
