/*
 * Tests a pool of scene objects and a state machine with enum keys. The pool tests take copies,
 * give them back and check which copy is handed out next. The states of the machine append to one
 * shared log, "+" and their name on start, "-" on end and "!" on update, so that a single string
 * shows which calls were made and in what order.
 */
#include "Support/Stage.h"
#include "TovaldSDK/GameObjectPool.h"
#include "TovaldSDK/StateMachine.h"

using namespace Engine;
using namespace testing;
using namespace TovaldSDK;

namespace {

struct ToolkitPool : Testing::Stage {
    SceneObject& list = CreateObject("List");
    GameObjectPool pool{std::make_shared<SceneObject>("Row"), list};
};

TEST_F(ToolkitPool, ReusesTheLastCopyFirstAndPutsItOnTop)
{
    SceneObject &first = pool.Get(), &second = pool.Get(), &third = pool.Get();
    const LifeRef<SceneObject> firstLife = first;
    pool.RecycleAll();
    // Recycling ends the life that a LifeRef follows, although the object itself is kept and
    // handed out again below.
    EXPECT_FALSE(first.IsActive() || firstLife);

    // The copies went back as first, second, third and come out from the end. The destroyed second
    // one has to be skipped, so first follows third.
    Destroy(second);
    EXPECT_EQ(&pool.Get(), &third);
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(&list.Child(2), &first);
}

TEST_F(ToolkitPool, TakesBackOnlyWhatIsOut)
{
    Log::Recorder warnings(Log::Level::Warning);
    SceneObject& row = pool.Get();
    pool.Recycle(row);
    // Neither a row that is already back nor an object from elsewhere is accepted. Each gives one
    // warning.
    pool.Recycle(row);
    pool.Recycle(list);

    EXPECT_THAT(warnings.Take(), SizeIs(2));
    EXPECT_TRUE(list.IsActive());
    EXPECT_EQ(&pool.Get(), &row);
    // Had the row been stored twice, this call would hand out an object that is already in use.
    EXPECT_NE(&pool.Get(), &row);
}

// Gone gets no state in the fixture and serves as the unknown key.
enum class Mood { Calm, Cross, Gone };

struct KeyedStateMachine : Test {
    struct State : StateBase<Mood> {
        State(Mood mood, std::string& target) : StateBase(mood), log(target) {}
        void OnStart() override { log += fmt::format("+{}", NameOf(Id)); }
        void OnEnd() override { log += fmt::format("-{}", NameOf(Id)); }
        void OnUpdate() override
        {
            // The machine holds the only lasting reference to the state, so writing to the log
            // afterwards needs the state to be kept alive until its update returns.
            Machine->RemoveState(*this);
            log += "!";
        }
        std::string& log;
    };

    KeyedStateMachine()
    {
        for (const Mood mood : {Mood::Calm, Mood::Cross})
            machine.AddState(std::make_shared<State>(mood, log));
        machine.GoState(Mood::Calm);
    }

    // Declared before the machine because the machine's states refer to it.
    std::string log;
    StateMachine<Mood> machine;
};

TEST_F(KeyedStateMachine, LogsWrongRequestsAndChangesNothing)
{
    machine.GoState(Mood::Calm);
    machine.GoState(Mood::Gone);
    machine.AddState(std::make_shared<StateBase<Mood>>(Mood::Cross));
    EXPECT_THAT(Testing::TakeErrors(),
                ElementsAre("Switch to the same state: Calm", "No state: Gone", "The same key is added: Cross"));
    machine.GoState(Mood::Cross);
    EXPECT_EQ(log, "+Calm-Calm+Cross");
}

TEST_F(KeyedStateMachine, DropsItsCurrentStateWithoutEndingIt)
{
    machine.ResetState();
    machine.GoState(Mood::Cross);
    machine.RemoveStateByKey(Mood::Calm);
    EXPECT_EQ(machine.StateId(), Mood::Cross);

    // The first update removes Cross and logs "!", and the second finds no state to run.
    machine.OnUpdate();
    machine.OnUpdate();
    EXPECT_EQ(log, "+Calm+Cross!");
    EXPECT_EQ(machine.CurState(), nullptr);
    // With no current state StateId gives Calm, the enum's zero value, so only CurState tells the
    // two cases apart.
    EXPECT_EQ(machine.StateId(), Mood::Calm);
}

TEST(KeyedState, OutlivesItsMachineWithoutReachingIt)
{
    const auto state = std::make_shared<StateBase<Mood>>(Mood::Calm);
    {
        StateMachine<Mood> machine;
        machine.AddState(state);
        EXPECT_EQ(state->Machine, &machine);
    }
    EXPECT_FALSE(state->Machine);
}

} // namespace
