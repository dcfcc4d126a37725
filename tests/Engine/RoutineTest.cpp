/*
 * Checks when routines resume, what stops them and what an exception does to them. The fixture's
 * coroutines record the frame number whenever they get past a wait, so a test compares one list of
 * frames. Routines run at once up to their first wait; later parts run inside Step, at 60 frames a
 * second.
 */
#include "Engine/Core/Time.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Runner final : public Component {};

class Routines : public Testing::Stage {
protected:
    Routine Note()
    {
        frames.push_back(Time::Frame());
        co_return;
    }

    // Takes the wait by value, so that it lives in the coroutine as long as the routine is
    // suspended.
    template <class Wait>
    Routine NoteAfter(Wait wait)
    {
        co_await std::move(wait);
        frames.push_back(Time::Frame());
    }

    // Waits first, so the deed runs while a frame resumes routines and not inside StartRoutine.
    Routine DoThenWait(std::function<void()> deed)
    {
        co_await NextFrame();
        deed();
    }

    Runner& runner = CreateObject("Runner").Add<Runner>();
    std::vector<uint64_t> frames;
};

TEST_F(Routines, EachWaitEndsInItsFrameAndNeverInTheOneItBeganIn)
{
    const RoutineHandle ended = runner.StartRoutine(Note());
    const RoutineHandle slow = runner.StartRoutine(NoteAfter(Frames(7)));
    Time::SetScale(0.5f);
    runner.StartRoutine(NoteAfter(Seconds(0)));
    runner.StartRoutine(NoteAfter(ended));
    runner.StartRoutine(NoteAfter(Routine()));
    runner.StartRoutine(NoteAfter(Until([] { return Time::Frame() >= 4; })));
    runner.StartRoutine(NoteAfter(slow));
    runner.StartRoutine(NoteAfter(RealSeconds(0.2f)));
    runner.StartRoutine(NoteAfter(NoteAfter(Seconds(0.2f))));
    Step(40);
    // Note runs at once, in frame 0. Waits that are already over (no seconds, an ended or an empty
    // routine) still take until frame 1. 0.2 real seconds are 12 frames; at half speed 0.2 game
    // seconds are 24, noted by the inner and then the outer routine.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 1, 4, 7, 7, 12, 24, 24));
    EXPECT_EQ(runtime.Stats().routines, 0);
}

TEST_F(Routines, StopsForGoodWithItsObjectButNotWithItsComponent)
{
    runner.StartRoutine(NoteAfter(Frames(1)));
    runner.StartRoutine(NoteAfter(Frames(3)));
    // Disabling the component leaves its routines running: the first still notes frame 1.
    runner.SetEnabled(false);
    Step();
    runner.Object().SetActive(false);
    // On an inactive object the routine does not even begin, or frame 1 would be noted twice.
    EXPECT_FALSE(runner.StartRoutine(Note()).IsRunning());
    runner.Object().SetActive(true);
    Step(5);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Routines, ANestedRoutineMayStopTheWholeAndItsSiblings)
{
    const auto held = std::make_shared<int>();
    runner.StartRoutine(NoteAfter(DoThenWait([this, held] { runner.StopAllRoutines(); })));
    runner.StartRoutine(NoteAfter(NextFrame()));
    Step(3);
    EXPECT_THAT(frames, testing::IsEmpty());
    // The stopped routines have freed their captured copies, though one of them was running at the
    // time.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndThoseThatItIsPartOf)
{
    const RoutineHandle failing = runner.StartRoutine(NoteAfter(DoThenWait([] { throw std::runtime_error("oops"); })));
    runner.StartRoutine(NoteAfter(Frames(2)));
    Step(3);
    // The exception passes from the inner routine to the outer, which ends without its note, and
    // is logged once under the object's name.
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre(HasSubstr("Runner: oops")));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(frames, ElementsAre(2));
}

} // namespace
} // namespace Engine
