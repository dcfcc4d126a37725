/*
 * Drives the duel through its manager as a game controller and a relay would, and compares the
 * scene with the plain rules in Duel. The fixture collects outgoing texts in sent and final
 * reports in reports, and Relay feeds texts back in. A round needs a check point from both sides
 * and then one input: OpenRound gives the check points, Input makes the text of a chain, and
 * FinishRound steps until the round has played out. Start empties both lists, so one test can play
 * several matches in a row.
 */
#include "Engine/Os/Device.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/LongestChain.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/Register.h"
#include "Games/PVP/SquareRoad/Rules/Duel.h"
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"
#include "Support/Ear.h"
#include "Support/Stage.h"

#include <fmt/core.h>

using namespace Engine;
using namespace testing;
using Testing::TakeErrors;

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

using enum Faction;

// This is 2^53 + 1, which a double cannot hold, so an id that passes through floating point on its
// way to the report comes out changed.
constexpr int64_t kHomeId = 9'007'199'254'740'993, kAwayId = 22;
constexpr int kLongGame = 3000;

std::string CheckPoint(Faction side)
{
    return ToJson(CheckPointNetworkEvent(side));
}

std::string Input(Chain chain)
{
    return ToJson(RoundInputNetworkEvent(std::move(chain)));
}

// Gives the exact text expected, as reports are compared character by character.
std::string Report(int remainRound, ByFaction<int> hp, int64_t winner)
{
    GameEndNetworkEvent end(remainRound, hp);
    end.win = winner;
    return ToJson(end);
}

/// Plays the game controller and the relay, which echoes nothing by itself.
///
/// With seed 1, Home's two back rows begin with the colours   1 3 0 2 0 0   in the cells   6  7  8  9 10 11
///                                                            0 0 1 3 2 1                  0  1  2  3  4  5
class DuelMatch : public Testing::Stage {
protected:
    DuelMatch()
    {
        Register();
        game.OnReadyToComplete([this] { ++readyReports; });
        game.OnSendHandle([this](const std::string& text) { sent.push_back(text); });
        game.OnGameOver([this](const std::string& text) { reports.push_back(text); });
    }
    // The manager is a single shared instance, so the match has to be ended before the lists its
    // callbacks write to are gone.
    ~DuelMatch() override { game.OnExit(); }

    static GameData Data(Faction side, int seed = 1, int time = kLongGame)
    {
        // The players are listed with Away first, so a side has to be taken from the index and not
        // from the order.
        GameData data{.time = time, .seed = seed, .userId = side == Home ? kHomeId : kAwayId};
        *data.playerInfos = {{.userId = kAwayId, .name = "Bo", .index = 2},
                             {.userId = kHomeId, .name = "Ada", .index = 1}};
        return data;
    }

    void Start(Faction side, int seed = 1, int time = kLongGame)
    {
        sent.clear();
        reports.clear();
        game.OnLoad({});
        Step(2);
        game.OnStart(Data(side, seed, time));
    }

    void Relay(const std::vector<std::string>& texts)
    {
        // All texts go in before the next frame, as if they had arrived together.
        for (const std::string& text : texts)
            game.OnHandle(text);
        Step();
    }

    void OpenRound()
    {
        Relay({CheckPoint(Home), CheckPoint(Away)});
        // Drops the own check point, so that sent then holds just what the round itself sends.
        sent.clear();
    }

    void FinishRound()
    {
        ASSERT_TRUE(StepUntil([&] { return !Match().IsInMidRound(); }));
    }

    GameMode& Match() const { return *game.GetGameMode(); }
    GameWorld& World() const { return Match().GetGameWorld(); }
    Vec2 At(int cell) const { return CenterOf(World().ActorAt(cell).GetEntity()); }
    size_t LinePoints() const { return Object("SelectedLine").Get<LineRenderer>().points.size(); }

    /// Keeps the pointer down.
    void Draw(const Chain& cells)
    {
        // The first cell presses and later ones move. While the pointer is still down, another
        // call carries on with the same chain.
        for (const int cell : cells)
            Engine::Input::PointerHeld() ? MoveTo(At(cell)) : Press(At(cell));
    }

    /// The pieces that stand in the scene, and the HUD, against the plain rules.
    void ExpectShown(const Duel& duel)
    {
        // Comparing positions as well as pieces catches one that has the right place in the data
        // but has not finished its slide.
        for (int cell = 0; cell < duel.board.Shape().CellCount(); ++cell) {
            const Actor& actor = World().ActorAt(cell);
            const auto [x, y] = World().GetGlobalInfoByGlobalIndex(cell);
            ASSERT_EQ(Piece({actor.GetActorColor(), actor.GetPower(), actor.GetActorType()}), duel.board[cell]) << cell;
            ASSERT_EQ(actor.GetEntity().LocalPosition(), World().GetGlobalPositionByGlobalInfo(x, y)) << cell;
            ASSERT_EQ(actor.GetFaction(), duel.board.Shape().SideOf(cell)) << cell;
        }
        const Faction me = World().GetPlayerFaction();
        EXPECT_EQ(TextOf("Down/User UI/HP Scrollbar"), fmt::format("{}/30", duel.hp[me]));
        EXPECT_EQ(TextOf("Up/User UI/HP Scrollbar"), fmt::format("{}/30", duel.hp[OtherFaction(me)]));
        EXPECT_EQ(TextOf("Remain Round Text"), fmt::format("Remain Round {}", 30 - duel.round));
    }

    static Duel Rules(int seed = 1) { return Duel({}, SeededColors({.RandomSeed = seed})); }

    SquareRoadGameMgr& game = SquareRoadGameMgr::Instance();
    std::vector<std::string> sent, reports;
    int readyReports = 0;
};

TEST_F(DuelMatch, OpensARoundOnlyWhenBothSidesAreReady)
{
    Testing::Ear ear;
    Start(Away, 1, 125);
    EXPECT_THAT(sent, ElementsAre(CheckPoint(Away)));
    EXPECT_EQ(TextOf("Down/User UI/Name Text"), "Bo");
    EXPECT_EQ(TextOf("Up/User UI/Name Text"), "Ada");
    EXPECT_EQ(TextOf("Txt_Time"), "02:05");
    EXPECT_LT(At(47).y, At(0).y) << "the own half is the near one";
    EXPECT_GT(World().GetUserDamagePoint(Home).z, 0);

    // Two check points from the same side do not make a pair.
    Relay({CheckPoint(Away), CheckPoint(Away)});
    EXPECT_EQ(Match().GetGameState(), GameState::WaitReadyPlay);
    Relay({CheckPoint(Home)});
    EXPECT_EQ(Match().GetGameState(), GameState::ReadRoundInput);
    EXPECT_TRUE(Scenes::FindObject("Gridbg1") && !Scenes::FindObject("Gridbg2"));
    EXPECT_THAT(ear.Paths(), ElementsAre(AudioPath::SOUND_BUTTON_ROUND_OTHER));
    EXPECT_FALSE(Object("Down/User UI").Child("CD").IsActive());

    const SetTime& countdown = Object("Up/User UI/CD").Get<SetTime>();
    // Compares the sprites of the tens and the units with the digits expected.
    const auto shows = [&](int tens, int units) {
        return countdown.Shi->sprite == countdown.Num[tens] && countdown.Ge->sprite == countdown.Num[units];
    };
    EXPECT_TRUE(shows(2, 0));
    Draw({0, 1, 8});
    Release();
    StepSeconds(19.5);
    // Half a second is left and the display says 01, so the countdown rounds up.
    EXPECT_TRUE(shows(0, 1));
    StepSeconds(2);
    EXPECT_TRUE(shows(0, 0));
    EXPECT_THAT(sent, SizeIs(1)) << "neither touches nor the time-out count in the opponent's turn";
    EXPECT_EQ(readyReports, 1);
}

TEST_F(DuelMatch, StartsWithItsSceneAndLosesNoEarlyText)
{
    game.OnLoad({});
    game.OnStart(Data(Away));
    // No frame has run since OnLoad, so these texts arrive before the match can act on them and
    // must be kept.
    Relay({CheckPoint(Home), CheckPoint(Away), Input({0, 1, 8})});
    Step();
    FinishRound();
    Duel duel = Rules();
    duel.PlayRound({0, 1, 8});
    ExpectShown(duel);
}

TEST_F(DuelMatch, RefusesAStartWithoutASeat)
{
    Start(Home);
    GameData data = Data(Home);
    data.userId = 5;
    EXPECT_THAT([&] { game.OnStart(data); }, ThrowsMessage<std::runtime_error>(StrEq("玩家列表里没有这个ID：5")));
    // The failed start also leaves no trace of the match that was running before it.
    EXPECT_FALSE(game.GetGameMode());
}

TEST_F(DuelMatch, SendsAChainOfThreeOnReleaseAndWaitsForItsEcho)
{
    Start(Home);
    OpenRound();
    // Cells 0, 1 and 8 share colour 0 and touch, the last two diagonally. Cell 2 has colour 1 and
    // is therefore barred.
    Draw({0, 1});
    EXPECT_EQ(World().ActorAt(1).GetActorState(), ActorState::Selected);
    EXPECT_EQ(World().ActorAt(8).GetActorState(), ActorState::CanSelect);
    EXPECT_EQ(World().ActorAt(2).GetActorState(), ActorState::CantSelect);
    Release();
    // Two cells are too few, so the release sends nothing and clears the marks.
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(World().ActorAt(2).GetActorState(), ActorState::Normal);
    EXPECT_EQ(LinePoints(), 0u);

    Draw({0, 1, 8, 1});
    EXPECT_EQ(LinePoints(), 2u) << "going back takes the last cell off";
    Draw({2, 10, 8, 0, 30}); // another colour, too far, joins, already in it, the other half
    // Leaving the board with the pointer down does not break the chain.
    MoveTo({1, 1});
    Draw({8});
    Release();
    EXPECT_THAT(sent, ElementsAre(Input({0, 1, 8})));

    // The wait is longer than the 20 seconds of a turn. Without the echo nothing is sent again and
    // the board stays as it was, because a chain is played when it comes back and not when it is
    // drawn.
    StepSeconds(25);
    EXPECT_EQ(Match().GetGameState(), GameState::WaitRoundInput);
    EXPECT_THAT(sent, SizeIs(1));
    ExpectShown(Rules());
}

TEST_F(DuelMatch, SendsWhatThereIsWhenTheTimeIsUp)
{
    // When the time is up, a chain of fewer than three cells goes out as an empty one, so the
    // round can still go on.
    const std::pair<Chain, Chain> drawnAndSent[] = {{{}, {}}, {{0, 1}, {}}, {{0, 1, 8}, {0, 1, 8}}};
    for (const auto& [drawn, expected] : drawnAndSent) {
        Start(Home);
        OpenRound();
        Draw(drawn);
        StepSeconds(19.8);
        EXPECT_THAT(sent, IsEmpty());
        StepSeconds(1);
        // The turn is over by now, so this late release must not send a second input.
        Release();
        EXPECT_THAT(sent, ElementsAre(Input(expected)));
    }
}

TEST_F(DuelMatch, FollowsAFingerRatherThanTheMouse)
{
    Start(Home);
    OpenRound();
    // The mouse is held in a corner during the whole touch and must not disturb it.
    Press({1, 1});
    // A cancelled touch counts as a release and sends the chain.
    const std::pair<TouchPhase, int> touches[] = {
        {TouchPhase::Began, 8}, {TouchPhase::Moved, 1}, {TouchPhase::Moved, 0}, {TouchPhase::Canceled, 0}};
    for (const auto& [phase, cell] : touches) {
        runtime.Post(Touch{1, phase, Screen::ToWindow(At(cell))});
        Step(2);
    }
    EXPECT_THAT(sent, ElementsAre(Input({8, 1, 0})));
}

TEST_F(DuelMatch, PlaysToTheLastHpAsThePlainRulesDo)
{
    for (const Faction side : {Home, Away}) {
        const int seed = 5 + static_cast<int>(side);
        Start(side, seed);
        Duel duel = Rules(seed);
        // Stopping at the first failure keeps the loop from running on once the game and the rules
        // have parted.
        while (!duel.isOver && !HasFailure()) {
            EXPECT_EQ(sent.back(), CheckPoint(side));
            OpenRound();
            const Chain chain = LongestChain(duel.board, duel.mover);
            // The chain goes straight in as a relay text for whichever side is to move, so both
            // sides' rounds are covered without drawing.
            Relay({Input(chain)});
            FinishRound();
            duel.PlayRound(chain);
            ExpectShown(duel);
        }
        EXPECT_EQ(duel.hp[OtherFaction(duel.mover)], 0);
        // The mover does not change after the final blow, so it names the winner.
        EXPECT_THAT(reports, ElementsAre(Report(30 - duel.round, duel.hp, duel.mover == Home ? kHomeId : kAwayId)));
    }
}

TEST_F(DuelMatch, NamesTheOtherAfterTheLastRoundAndReportsAgainWithTheClock)
{
    Start(Home, 1, 30);
    for (int round = 1; round <= 30; ++round) {
        EXPECT_THAT(reports, IsEmpty());
        Relay({CheckPoint(Home), CheckPoint(Away), Input({})});
        FinishRound();
    }
    // With equal HP the report names the opponent of the player on this device, here Away. The
    // last round causes the first report, and the clock running out causes the second with the
    // same text.
    const std::string report = Report(0, {30, 30}, kAwayId);
    EXPECT_THAT(reports, ElementsAre(report));
    StepSeconds(60);
    EXPECT_THAT(reports, ElementsAre(report, report));
    EXPECT_EQ(TextOf("Txt_Time"), "00:00");
}

TEST_F(DuelMatch, EndsByTimeAtOnceOrWithinASecondOfASettle)
{
    Start(Away, 1, 0);
    // No frame has run since OnStart, so a game without time must report inside that call. It is
    // still round 1, hence 30 - 1 = 29 rounds remain.
    EXPECT_THAT(reports, ElementsAre(Report(29, {30, 30}, kHomeId)));

    Start(Away);
    game.OnSettle();
    StepSeconds(1.1);
    EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(DuelMatch, KeepsARoundThatTheClockHasFrozenFromLateEvents)
{
    Start(Home, 1, 1);
    StepSeconds(0.5);
    Relay({CheckPoint(Home), CheckPoint(Away), Input({0, 1, 8})});
    StepSeconds(1);
    // Cell 0 has been merged away and not yet refilled, which proves that the clock stopped the
    // round halfway. The chain that follows would need that cell.
    ASSERT_FALSE(World().GetActorByGlobalIndex(0));
    Relay({CheckPoint(Home), CheckPoint(Away), Input({0, 1, 2})});
    StepSeconds(5);
    EXPECT_EQ(Match().GetGameState(), GameState::WaitGameEnd);
}

TEST_F(DuelMatch, ComesOutAlikeWheneverAnUnrulyRelayArrives)
{
    // Of the eight inputs three are dropped: the one before any pair, the one too many and the one
    // in the middle of a pair. Two pairs in a row open just one round. The other five inputs make
    // five rounds, two of them empty because of a cell off the board and a repeated cell.
    const std::string home = CheckPoint(Home), away = CheckPoint(Away);
    // clang-format off
    const std::vector<std::string> relay = {
        Input({0, 1, 8}),                                   // before any pair
        home, away, Input({0, 1, 8}), Input({3, 4, 5}),     // one too many
        away, "{", away, home, home, away, Input({47, 30}), // two pairs, and no chain that a player could draw
        home, Input({9}), away, Input({1, 48, 2}),          // in the middle of a pair; off the board
        away, home, Input({30, 31, 30}),                    // a cell twice
        home, away, Input({40, 2, 23, 24})};
    // clang-format on
    Duel duel = Rules();
    for (const Chain& chain : std::vector<Chain>{{0, 1, 8}, {47, 30}, {}, {}, {40, 2, 23, 24}})
        duel.PlayRound(chain);

    // The first device gets all texts in one burst before a frame runs. The second gets one about
    // every quarter of a second, in the midst of the animations, and the last waits 9 seconds
    // between them.
    const struct {
        Faction side;
        double frameSeconds;
        int framesBetweenTexts;
    } devices[] = {{Home, kFrame, 0}, {Away, 1.0 / 144, 37}, {Home, 0.4, 1}, {Away, 0.1, 90}};
    for (const auto& device : devices) {
        SCOPED_TRACE(fmt::format("frames of {} s", device.frameSeconds));
        Start(device.side);
        for (const std::string& text : relay) {
            // Relay would add a step of its own and upset the timing, so the texts are handed over
            // directly.
            game.OnHandle(text);
            for (int frame = 0; frame < device.framesBetweenTexts; ++frame)
                runtime.Frame(device.frameSeconds);
        }
        // Leaves time for the rounds still queued to play out.
        for (double seconds = 0; seconds < 30; seconds += device.frameSeconds)
            runtime.Frame(device.frameSeconds);

        ExpectShown(duel);
        const auto dropped = HasSubstr("Dropped"), emptied = HasSubstr("played as an empty one");
        EXPECT_THAT(TakeErrors(),
                    UnorderedElementsAre(dropped, dropped, dropped, emptied, emptied, HasSubstr("Rejected")));
    }
}

TEST_F(DuelMatch, GivesUpAChainInTheDrawingForOneFromTheRelay)
{
    Start(Home);
    OpenRound();
    // The pointer stays down, so the relayed chain arrives in the middle of a drawing.
    Draw({10, 11});
    Relay({Input({0, 1, 8})});
    EXPECT_EQ(LinePoints(), 0u);
    EXPECT_EQ(World().ActorAt(2).GetActorState(), ActorState::Normal);
}

TEST_F(DuelMatch, SurvivesARelayedEndAndStillReportsByTheClock)
{
    Start(Home, 1, 5);
    Relay({CheckPoint(Home), Report(3, {1, 1}, kHomeId), CheckPoint(Away)});
    StepSeconds(6);
    EXPECT_EQ(Match().GetGameState(), GameState::GameEnd);
    // The figures come from the match itself and not from the relayed end, which claimed 3 rounds
    // and 1 HP each.
    EXPECT_THAT(reports, ElementsAre(Report(29, {30, 30}, kAwayId)));
}

TEST_F(DuelMatch, LeavesNothingBehindWheneverItIsLeft)
{
    Start(Home);
    game.OnExit();
    StepSeconds(2);
    // Taken after one full start and exit, so that whatever the loaded scene keeps is part of the
    // count.
    const RuntimeStats bare = runtime.Stats();

    // From the replay of the second round through to the death of the first round's soldier.
    for (double seconds = 0.1; seconds < 3.5; seconds += 0.2) {
        game.OnStart(Data(Home, 1, 10));
        Relay({CheckPoint(Home), CheckPoint(Away), Input({0, 1, 8})});
        FinishRound();
        Relay({CheckPoint(Home), CheckPoint(Away), Input({40, 41, 42, 43})});
        // Each pass leaves 0.2 seconds later than the one before, to catch the second round at
        // many stages.
        StepSeconds(seconds);
        game.OnExit();
        Step();
        EXPECT_EQ(runtime.Stats().objects, bare.objects) << seconds;
        EXPECT_EQ(runtime.Stats().routines + runtime.Stats().tweens, 0u) << seconds;
    }
    // The matches had 10 seconds on their clocks, so one that was still running would have
    // reported by now.
    StepSeconds(15);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(DuelMatch, ShowsAPowerInUpToTwoDigitsAndFacesASoldierByItsHalf)
{
    Start(Home);
    Soldier soldier(World(), 0, 3, 2, 1);
    soldier.Initialize();
    // Reads the digit from the last character of the sprite's path. A hidden digit gives an empty
    // text, so 9 must not come out as 09, while 100 is shown as 99.
    const auto digit = [&](const char* name) {
        const SpriteRenderer& shown = soldier.GetEntity().Child(name).Get<SpriteRenderer>();
        return shown.IsEnabled() ? shown.sprite->Path().substr(shown.sprite->Path().size() - 1) : "";
    };
    for (const auto& [power, text] : {std::pair{9, "9"}, {10, "10"}, {47, "47"}, {100, "99"}, {0, "0"}}) {
        soldier.ChangePower(power);
        EXPECT_EQ(digit("Number1") + digit("Number0"), text);
    }

    const SceneObject& role = soldier.GetEntity().Child("RoleRoot");
    EXPECT_GT(role.Right().x, 0);
    // Moving from row 3 to row 4 crosses into Away's half, so the figure has to turn round.
    soldier.UpdateGlobal(0, 4);
    EXPECT_LT(role.Right().x, 0);
}

TEST_F(DuelMatch, PlaysBothSidesInALoopback)
{
    game.OnLoad({});
    Step(2);
    GameMode match({.IsPVP = false, .RoundSecond = 1, .MaxRound = 2}, Camera::Main());
    // This match does not belong to the manager, so the test has to pass it the updates. The
    // subscription is declared after the match it captures and therefore goes first.
    match.StartMatch(game);
    const Subscription updating = AssetFetch::Instance()->OnUpdate.Connect([&](float step) { match.OnUpdate(step); });
    Step();
    EXPECT_EQ(match.GetGameState(), GameState::ReadRoundInput);
    EXPECT_TRUE(StepUntil([&] { return match.GetGameState() == GameState::GameEnd; }, 3));
    // Home played the first of the two rounds and Away the second, each on a time-out.
    EXPECT_EQ(match.GetCurrentFaction(), Away);
    EXPECT_THAT(sent, IsEmpty());
}

} // namespace

} // namespace BrenkoGameSDK::Games::SquareRoad
