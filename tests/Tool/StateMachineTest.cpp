/*
 * Drives an enum state machine whose hooks write to a log, so each test compares the order of
 * calls with a short string. Flow owns the hooks: letters mark plain ones, angle brackets mark the
 * start and end of a routine, and a name in square brackets marks the Changed signal. Request
 * returns what happens before any frame passes, and Settle what ten further frames bring. Both
 * empty the log.
 */
#include "Tool/StateMachine/StateMachine.h"

#include "Support/Stage.h"

#include <fmt/core.h>

using namespace Engine;
using namespace QemStateMachine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Phase { None, Play, Bounce, SlowIn, SlowOut, Over };

struct Flow final : Component {
    void Created() override
    {
        using enum FSMActionName;
        machine = StateMachine<Phase>::Initialize(*this, Phase::None,
                                                  {
                                                      {Phase::Play, Enter, &Flow::Note<'e'>},
                                                      {Phase::Play, Exit, &Flow::Note<'x'>},
                                                      {Phase::Play, Finally, &Flow::Note<'f'>},
                                                      {Phase::Play, Update, &Flow::CountUpdate},
                                                      {Phase::Bounce, Enter, &Flow::GoOver},
                                                      {Phase::SlowIn, Enter, &Flow::Dawdle},
                                                      {Phase::SlowOut, Exit, &Flow::Dawdle},
                                                      {Phase::SlowOut, Finally, &Flow::Note<'f'>},
                                                  });
        machine->Changed.Connect(*this, [this](Phase phase) { log += fmt::format("[{}]", NameOf(phase)); });
    }

    template <char kLetter>
    void Note()
    {
        log += kLetter;
    }
    void CountUpdate() { ++updates; }
    void GoOver() { machine->ChangeState(Phase::Over); }
    Routine Dawdle()
    {
        log += '<';
        // A routine that is cut short during these frames leaves no '>' in the log.
        co_await Frames(2);
        log += '>';
    }

    Ref<StateMachine<Phase>> machine;
    std::string log;
    int updates = 0;
};

struct EnumStateMachine : Testing::Stage {
    /// What the requests bring about at once.
    std::string Request(std::initializer_list<Phase> phases)
    {
        for (const Phase phase : phases)
            machine.ChangeState(phase);
        return std::exchange(flow.log, {});
    }

    std::string Settle()
    {
        Step(10);
        return std::exchange(flow.log, {});
    }

    // Created runs within Add and sets up the machine, so flow has to be declared before the
    // reference to it.
    Flow& flow = CreateObject("Flow").Add<Flow>();
    StateMachine<Phase>& machine = flow.machine;
};

TEST_F(EnumStateMachine, ChangesAtOnceWithPlainHooks)
{
    // The second request names the current state and does nothing.
    EXPECT_EQ(Request({Phase::Play, Phase::Play}), "e[Play]");
    EXPECT_EQ(Request({Phase::Over}), "xf[Over]");
    EXPECT_EQ(machine.LastState(), Phase::Play);

    // Entering Bounce moves on to Over before Bounce is announced. The inner change announces
    // Over, and the outer one then announces the state that is current by that time.
    EXPECT_EQ(Request({Phase::Bounce}), "[Over][Over]");
    EXPECT_EQ(machine.LastState(), Phase::Bounce);
}

TEST_F(EnumStateMachine, HoldsTheLatestRequestUntilTheEnterRoutineHasEnded)
{
    // Play replaces Over as the waiting request. The last request names the state being entered,
    // so it does not replace Play.
    EXPECT_EQ(Request({Phase::SlowIn, Phase::Over, Phase::Play, Phase::SlowIn}), "<");
    EXPECT_EQ(machine.State(), Phase::SlowIn);
    EXPECT_EQ(Settle(), ">[SlowIn]e[Play]");
}

TEST_F(EnumStateMachine, ReplacesTheDestinationDuringTheExitRoutine)
{
    // SlowOut stays current while its exit routine runs. Over replaces Play in that time, so Play
    // is never entered.
    EXPECT_EQ(Request({Phase::SlowOut, Phase::Play, Phase::Over}), "[SlowOut]<");
    EXPECT_EQ(machine.State(), Phase::SlowOut);
    EXPECT_EQ(Settle(), ">f[Over]");
}

TEST_F(EnumStateMachine, IsNotJammedByATransitionThatWasCutShort)
{
    Request({Phase::SlowIn});
    // Deactivating the owner stops the enter routine halfway. If the transition still counted as
    // running, the request for Play would be held and the log would be empty.
    flow.Object().SetActive(false);
    Step();
    flow.Object().SetActive(true);
    EXPECT_EQ(Request({Phase::Play}), "e[Play]");
}

TEST_F(EnumStateMachine, UpdatesTheCurrentStateOfAnEnabledOwner)
{
    Step();
    Request({Phase::Play});
    Step(2);
    flow.SetEnabled(false);
    Step();
    EXPECT_EQ(flow.updates, 2);

    auto& runner = The<StateMachineRunner>();
    flow.SetEnabled(true);
    runner.SetUserBehaviourUpdate(false);
    Step(2);
    // With automatic updates switched off the two steps add nothing, and this direct call adds the
    // third update.
    runner.OnUpdate();
    EXPECT_EQ(flow.updates, 3);
}

TEST_F(EnumStateMachine, RefusesMisuse)
{
    const auto refusal = [](const char* text) { return ThrowsMessage<std::logic_error>(HasSubstr(text)); };
    EXPECT_THAT([&] { machine.ChangeState(static_cast<Phase>(9)); }, refusal("No state with the name 9 can be"));
    EXPECT_THAT([] { StateMachine<Phase>().ChangeState(Phase::Play); }, refusal("States have not been configured"));

    // An enum without enumerators gives the machine no states to work with.
    enum class Nothing {};
    EXPECT_THAT([&] { StateMachine<Nothing>::Initialize(flow, {}); }, refusal("at least 1 visible definition"));
    // Dawdle is a routine, which is accepted for Enter and Exit but not for Update.
    const FSMAttribute<Phase, Flow> slowUpdate(Phase::Play, FSMActionName::Update, &Flow::Dawdle);
    EXPECT_THAT([&] { StateMachine<Phase>::Initialize(flow, {slowUpdate}); }, refusal("can be a routine"));
}

} // namespace
