/*
 * Counts timers down in frames of a quarter second and records their callbacks. Add makes a timer
 * that removes itself on finishing; without that, a finished timer stays registered.
 */
#include "Tool/TimerManager.h"

#include "Support/Stage.h"

using namespace testing;
using namespace Tool;

namespace {

struct Timers : Testing::Stage {
    // A quarter is exact in binary, so the remaining times can be compared for equality.
    static constexpr double kQuarter = 0.25;

    /// A timer that notes what happens to it, and unregisters itself when it finishes.
    std::shared_ptr<Timer> Add(const std::string& key, float seconds)
    {
        const auto finish = [this, key] {
            timers.RemoveTimer(key);
            log.push_back(key + " done");
        };
        return timers.AddTimer(key, {seconds, [this](float left) { seen.push_back(left); }, finish,
                                     [this, key] { log.push_back(key + " awake"); },
                                     [this, key] { log.push_back(key + " made"); }});
    }

    void Quarters(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(kQuarter);
    }

    TimerManager& timers = TimerManager::Instance();
    std::vector<std::string> log;
    std::vector<float> seen;
};

TEST_F(Timers, CountDownAndStartOverWhenTheirKeyComesAgain)
{
    Add("a", 0.75f);
    Quarters(2);
    Add("a", 10);
    Quarters(5);
    // The second Add starts the timer again from its first duration, 0.75, not from 10. The frame
    // that reaches zero calls finish and no update.
    EXPECT_THAT(seen, ElementsAre(0.5f, 0.25f, 0.5f, 0.25f));
    EXPECT_THAT(log, ElementsAre("a made", "a awake", "a made", "a done"));
    EXPECT_THROW(timers.RemoveTimer("a"), std::out_of_range);
}

TEST_F(Timers, FinishInEveryFrameUntilUnregisteredEvenWhenPaused)
{
    int updates = 0, finishes = 0;
    timers.AddTimer("a", {0.5f, [&](float) { ++updates; }, [&] { ++finishes; }})->SetTimerTrick(true);
    Quarters(4);
    EXPECT_EQ(updates, 0);
    // Half a second is used up in the second frame, so frames 2, 3 and 4 each finish it.
    EXPECT_EQ(finishes, 3);
}

TEST_F(Timers, MissTheFrameInWhichTheOneBeforeThemLeaves)
{
    Add("a", 0.25f);
    const auto second = Add("b", 1), third = Add("c", 1);
    Quarters(1);
    // When a removes itself, b moves into its place and the walk goes on with c.
    EXPECT_EQ(second->LeftTime, 1);
    EXPECT_EQ(third->LeftTime, 0.75f);
}

TEST_F(Timers, AreFinishedOneInEachFrameOldestFirst)
{
    for (const char* key : {"c", "a", "b"})
        Add(key, 100);
    log.clear();

    timers.FinishTimers();
    // The first timer finishes within the call itself, and a routine does the rest. The order is
    // that of adding, not of the keys.
    EXPECT_THAT(log, ElementsAre("c done"));
    Step();
    EXPECT_THAT(log, ElementsAre("c done", "a done"));
    Step(2);
    EXPECT_THAT(log, SizeIs(3));
    EXPECT_EQ(runtime.Stats().routines, 0u);
}

} // namespace
