/*
 * Checks tweens by their effect: a test starts some on a box, steps a counted number of frames at
 * 60 a second and compares the property with a value worked out by hand. Most use linear easing,
 * so that half the time gives half the way. Callbacks leave notes, whose order shows what ran and
 * what was cut off. Single tweens come first, then their lifetime and callbacks, and at last
 * awaiting and sequences.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/UI/Image.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kNear = 1e-3f;

class Tweens : public Testing::Stage {
public:
    float X() const { return box.LocalPosition().x; }
    Tween Slide(float to, float seconds) { return MoveLocalX(box, to, seconds).Ease(Ease::Linear); }
    // Copies the text into the callback, which may run long after this call has returned.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { notes.push_back(what); };
    }

    SceneObject& box = CreateObject("Box");
    std::vector<std::string> notes;
};

TEST(Eases, FollowTheirFormulas)
{
    // Worked out from the usual formulas: OutExpo at 0.2 is 1 - 2^-2 = 0.75, and OutCirc at 0.2 is
    // the root of 1 - 0.64 = 0.6.
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::OutExpo, 1, 1},
        {Ease::OutBack, 0.58f, 1.1f},
        {Ease::InOutQuint, 0.75f, 0.9844f},
        {Ease::OutCirc, 0.2f, 0.6f},
        {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
        {Ease::OutBounce, 2.625f / 2.75f, 0.9844f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Eased(c.ease, c.t), c.expected, kNear) << NameOf(c.ease) << " at " << c.t;
}

TEST(Curves, PassThroughTheirPointsWithoutOvershooting)
{
    const Curve curve{{0, 0}, {0.1f, 1}, {0.8f, 1.2f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.At(0.1f), 1);
    EXPECT_FLOAT_EQ(curve.At(-1), 0);
    EXPECT_FLOAT_EQ(curve.At(2), 1);
    // Rises at each step up to the peak at 0.8, so the curve neither dips nor overshoots between
    // its points. Outside them it keeps the end values.
    for (int i = 0; i < 80; ++i)
        EXPECT_LT(curve.At(i / 100.0f), curve.At((i + 1) / 100.0f)) << i;
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {2, 4}}).At(0.5f), 2.5f);
    // Two points at the same time leave no span to interpolate over.
    EXPECT_THROW((Curve{{1, 0}, {1, 1}}), std::invalid_argument);
}

TEST_F(Tweens, ReadTheStartAfterTheDelayAndEndExactlyOnTime)
{
    const Tween tween = MoveLocalX(box, 0.1f, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Step(29);
    // One frame before the delay of 30 ends: the tween must start from here and not from where the
    // box was when it was made.
    box.SetLocalPosition({100.1f, 7, 0});
    EXPECT_THAT(notes, ElementsAre());
    Step(31);
    // Half the second has passed. The default easing is then at 0.75, and 100.1 - 75 = 25.1.
    EXPECT_NEAR(X(), 25.1f, kNear);
    Step(29);
    EXPECT_TRUE(tween.IsPlaying());
    Step();
    // Compared exactly: the last step sets the target itself, without rounding left from the way.
    // The y set meanwhile is untouched.
    EXPECT_EQ(box.LocalPosition(), Vec3(0.1f, 7, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_TRUE(tween.IsOver());
}

TEST_F(Tweens, Loop)
{
    const struct {
        Loop loop;
        float inSecondLoop, atEnd;
    } cases[] = {{Loop::Restart, 2, 8}, {Loop::PingPong, 6, 0}, {Loop::Incremental, 10, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.loop));
        const Tween tween = Slide(8, 1).From(0).Loops(4, c.loop);
        // 1.25 seconds, a quarter into the second loop: 2 from the start again, 8 - 2 on the way
        // back, or 8 + 2 when loops add up.
        Step(75);
        EXPECT_NEAR(X(), c.inSecondLoop, kNear);
        Step(165);
        // After four loops PingPong is back at 0, and Incremental has gone 4 * 8 = 32.
        EXPECT_EQ(X(), c.atEnd);
        EXPECT_TRUE(tween.IsOver());
    }
}

TEST_F(Tweens, FromJumpsAtOnce)
{
    box.SetLocalPosition({3, 0, 0});
    // Without a value, From swaps the ends: the box jumps to -600 and travels back to 3. The jump
    // does not wait for the delay.
    Slide(-600, 1).From().Delay(1);
    Scale(box, 2, 1).From(0).Delay(1).Ease(Curve{{0, 0}, {0.5f, 1.5f}, {1, 1}});
    EXPECT_EQ(X(), -600);
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    Step(90);
    // Half a second after the delay the curve stands at 1.5, so the scale passes its target: 1.5 *
    // 2 = 3.
    EXPECT_NEAR(box.LocalScale().y, 3, kNear);
    Step(30);
    EXPECT_EQ(X(), 3);
}

TEST_F(Tweens, ReachTheirProperties)
{
    SceneObject& parent = Spawn(R"({"name": "Parent", "position": [10, 0], "angle": 90, "rect": {"size": [200, 200]},
        "children": [{"name": "A"}, {"name": "B", "rect": {"anchor": "Top"}}]})");
    SceneObject &a = parent.Child("A"), &b = parent.Child("B");
    const Ref<Image> image = b.Add<Image>();
    // Move and Rotate work in world space, so the parent's own position and angle must not show in
    // the results.
    Move(a, {1, 2, 0}, 0.1f);
    Rotate(a, {0, 0, 30}, 0.1f);
    MoveAnchoredY(image, -5, 0.1f);
    Tint(image, kBlack, 0.05f);
    Fade(image, 0.5f, 0.1f);
    Fill(image, 0.25f, 0.1f);
    Fade(b.Add<CanvasGroup>(), 0, 0.1f);
    Step(6);
    EXPECT_LT(glm::distance(a.Position(), Vec3(1, 2, 0)), kNear);
    EXPECT_NEAR(a.Angle(), 30, kNear);
    // The top anchor of a parent 200 high is 100 above its middle, less 5.
    EXPECT_NEAR(b.LocalPosition().y, 95, kNear);
    // Two tweens share one colour: the tint is over after three frames, and the fade goes on to
    // set the alpha.
    EXPECT_EQ(image->color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(image->fill, 0.25f);
    EXPECT_EQ(b.Get<CanvasGroup>().alpha, 0);
}

TEST_F(Tweens, RotateTheShortestWayButByAnyAmount)
{
    box.SetLocalAngle(10);
    RotateLocal(box, {0, 0, 330}, 1).Ease(Ease::Linear);
    Step(30);
    // From 10 to 330 the short way is 40 backwards; half of it gives -10, which is 350.
    EXPECT_NEAR(box.LocalAngle(), 350, kNear);
    Step(30);
    RotateBy(box, {0, 0, 400}, 1).Ease(Ease::Linear);
    Step(30);
    // RotateBy keeps its full 400 degrees: 330 + 200 is 530, which is 170.
    EXPECT_NEAR(box.LocalAngle(), 170, kNear);
}

TEST_F(Tweens, ShakeWithinTheStrengthAndComeBack)
{
    const Vec3 rest(1, 2, -10);
    box.SetLocalPosition(rest);
    const Tween shake = Shake(box, {0.5f, -0.5f, 0}, 1);
    float furthest = 0;
    // Measures after each frame, as the furthest point may come at any time. The shake must really
    // move the box, by 0.3 to 0.5.
    ASSERT_TRUE(StepUntil([&] {
        furthest = glm::max(furthest, glm::distance(box.LocalPosition(), rest));
        return shake.IsOver();
    }));
    EXPECT_NEAR(furthest, 0.4f, 0.1f);
    EXPECT_EQ(box.LocalPosition(), rest);
}

TEST_F(Tweens, ObeyPauseAndTimeScale)
{
    float real = 0;
    Slide(60, 1);
    Animate(CreateObject("Other"), 0, 60, 1, [&](float value) { real = value; }).Ease(Ease::Linear).RealTime();
    Time::SetScale(0.5f);
    Step(10);
    PauseTweens(box);
    Step(10);
    ResumeTweens(box);
    Step(10);
    KillTweens(box);
    Step(10);
    // At half speed the box moves half a unit a frame: 10 frames before the pause and 10 after it
    // give 10. The real-time tween on the other object runs through all 40.
    EXPECT_NEAR(X(), 10, kNear);
    EXPECT_NEAR(real, 40, kNear);
}

TEST_F(Tweens, LastForOneLifeOfTheirObjectActiveOrNot)
{
    SceneObject& child = CreateObject("Child", &box);
    SceneObject& doomed = CreateObject("Doomed");
    DelayedCall(child, 0.1f, Note("inactive"));
    DelayedCall(child, 1, Note("pooled"));
    Scale(doomed, 2, 1).OnComplete(Note("destroyed"));
    box.SetActive(false);
    Step(10);
    // The short call was made although its object is inactive; the long call and the scaling are
    // left.
    EXPECT_EQ(runtime.Stats().tweens, 2);
    // Ends the life of the child too, so "pooled" is never noted, although the object itself
    // remains.
    box.EndLife();
    Destroy(doomed);
    Step();
    EXPECT_EQ(runtime.Stats().tweens, 0);
    Step(60);
    EXPECT_THAT(notes, ElementsAre("inactive"));
}

TEST_F(Tweens, CallbacksMayDoAnything)
{
    Tween victim, self;
    DelayedCall(box, 0, [&] {
        victim.Kill();
        // Adds many tweens while the running ones are being stepped. They must wait for the next
        // frame, and those without a callback must do no harm.
        for (int i = 0; i < 100; ++i)
            DelayedCall(box, 0, i == 0 ? Note("next frame") : nullptr);
        throw std::runtime_error("oops");
    });
    victim = DelayedCall(box, 0, Note("killed"));
    // An endless tween completed from its own update stops at its target and still reports
    // completion.
    self = Slide(5, 1).Loops(Tween::kEndless).OnUpdate([&] { self.Complete(); }).OnComplete(Note("completed"));
    SceneObject& pooled = CreateObject("Pooled");
    // Has no duration, so it would complete in this very step, but its object's life ends first
    // and no note is made.
    Animate(pooled, 0, 1, 0, [&](float) { pooled.EndLife(); }).OnComplete(Note("after its life"));
    Step();
    EXPECT_THAT(notes, ElementsAre("completed"));
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Box: oops")));
    Step();
    EXPECT_THAT(notes, ElementsAre("completed", "next frame"));
}

TEST_F(Tweens, CanBeAwaited)
{
    Image& image = box.Add<Image>();
    // The image is passed as an argument, not captured: the lambda is gone after this statement,
    // while arguments are kept in the coroutine.
    const RoutineHandle blink = image.StartRoutine(
        [](Ref<Image> icon) -> Routine { co_await Fade(icon, 0.3f, 0.25f).Loops(8, Loop::PingPong); }(image));
    // Eight loops of 0.25 seconds are 120 frames. The waiting routine goes on one frame later, and
    // the even number of loops brings the alpha back to 1.
    Step(120);
    EXPECT_TRUE(blink.IsRunning());
    Step();
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(Tweens, SequencesPlayTheirItemsInTurn)
{
    const Tween sequence = Sequence(box)
                               .AppendCallback(Note("first"))
                               .Append(Slide(10, 1))
                               .Join(Scale(box, 3, 0.5f))
                               .AppendInterval(1)
                               .Append(Slide(20, 1))
                               .InsertCallback(1.5f, Note("between"))
                               .OnComplete(Note("end"));
    Step(30);
    // Half a second in: the slide is halfway, and the scaling joined to it is already over.
    EXPECT_NEAR(X(), 5, kNear);
    EXPECT_EQ(box.LocalScale().x, 3);
    Step(120);
    // At 2.5 seconds the pause from 1 to 2 is over, and the second slide is halfway from 10 to 20.
    EXPECT_NEAR(X(), 15, kNear);
    sequence.Complete();
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre("first", "between", "end"));
    EXPECT_EQ(runtime.Stats().tweens, 0);
}

TEST_F(Tweens, SequencesLoopAndTakeTheirItemsWithThem)
{
    for (const auto& [loop, expected] : {std::pair(Loop::Restart, 5), std::pair(Loop::PingPong, 20)}) {
        SCOPED_TRACE(NameOf(loop));
        notes.clear();
        box.SetLocalPosition(Vec3(0));
        const Tween item = Slide(10, 1);
        const Tween sequence =
            Sequence(box).Append(item).Append(Slide(30, 1)).AppendCallback(Note("lap")).Loops(Tween::kEndless, loop);
        Step(150);
        // Half a second into the second lap: Restart is at 5 again, while PingPong is halfway back
        // from 30 to 10.
        EXPECT_NEAR(X(), expected, kNear);
        EXPECT_THAT(notes, ElementsAre("lap"));
        Step(120);
        // At 4.5 seconds the third lap runs forwards in both cases.
        EXPECT_NEAR(X(), 5, kNear);
        sequence.Kill();
        // Items belong to their sequence and end with it.
        EXPECT_TRUE(item.IsOver());
    }
    // An endless item has no length, so nothing could be placed after it.
    EXPECT_THROW(Sequence(box).Append(Slide(1, 1).Loops(Tween::kEndless)), std::invalid_argument);
}

} // namespace
} // namespace Engine
