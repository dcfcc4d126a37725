/*
 * Plays the candy game through its real screen, with swipes, taps and button clicks, and checks it
 * against the rules beneath. The fixture starts a chosen level, waits until a move has settled,
 * and can let a CandyPlayer play on until input is refused. Because levels and players are
 * repeatable from their seeds, a test can work out a game's course on a bare Round and then expect
 * the same on screen. Scores, final scores and settle requests gather in the fixture, which is how
 * the tests see that an ending is reported once.
 */
#include "CandyPlayer.h"
#include "Engine/Core/Random.h"
#include "Games/PVE/Mirtavo/CandyGameCtrl.h"
#include "Games/PVE/Mirtavo/Kit/Levels.h"
#include "Games/PVE/Mirtavo/Kit/Match3GameManager.h"
#include "Games/PVE/Mirtavo/Kit/View/BoardView.h"
#include "Games/PVE/Mirtavo/Register.h"
#include "Support/GameStage.h"

namespace Mirtavo {
namespace {

using testing::ElementsAre;

class CandyGame : public Testing::GameStage {
public:
    CandyGame() : GameStage(CandyGameCtrl::Instance()) { Register(); }

    static Match3GameManager& Manager() { return Match3GameManager::instance; }
    static const Round& Rules() { return Manager().CurrentRound(); }
    static Swap AnySwap() { return Rules().GetBoard().LegalSwaps().at(0); }
    static Engine::Vec2 PlaceOf(Cell cell) { return CenterOf(The<BoardView>().CandyAt(cell)->Object()); }
    static bool Shows(std::string_view path) { return Engine::Scenes::FindObject(path); }

    void PlayLevel(int level, int time = 600)
    {
        // The level follows from the first number drawn with the game's seed, so a seed is
        // searched that draws the wanted one. A level outside the drawn range would keep the loop
        // from ending.
        int seed = 0;
        while (Engine::SeededRandom(seed).Next(3, 49) != level)
            ++seed;
        Play(time, seed);
        AwaitTurn();
    }

    void AwaitTurn()
    {
        // After the last move input stays closed, so a popup or a final score has to end the wait
        // as well.
        ASSERT_TRUE(StepUntil([&] {
            return Manager().AcceptsInput() || Shows("WinPopup") || Shows("LosePopup") || !finalScores.empty();
        }));
    }

    void Swipe(Swap swap) { Drag(PlaceOf(swap.from), PlaceOf(swap.to)); }

    /// Swipes for as long as the game lets it, and checks after each move that the screen shows the rules' board.
    void PlayOn(CandyPlayer player)
    {
        // A failed ASSERT in AwaitTurn leaves just that function, so the failure has to be looked
        // for here to stop the play.
        while (Manager().AcceptsInput() && !HasFailure()) {
            for (const Cell cell : Rules().GetBoard().Cells()) {
                const CandyView& shown = *The<BoardView>().CandyAt(cell);
                ASSERT_EQ(shown.Kind(), Rules().GetBoard().At(cell));
                ASSERT_EQ(The<BoardView>().CellAt(shown.Object().LocalPosition()), cell);
            }
            const int moves = Rules().MovesLeft();
            Swipe(player.Choose(Rules()));
            AwaitTurn();
            // The countdown may end the game during the move, which is why a final score excuses a
            // different count.
            ASSERT_TRUE(Rules().MovesLeft() == moves - 1 || !finalScores.empty());
        }
    }
};

TEST_F(CandyGame, AWinAddsTheBonusesAndIsReportedOnce)
{
    PlayLevel(3);
    EXPECT_EQ(TextOf("Level"), "Level 3");
    const int coins = The<CoinsSystem>().Count();
    PlayOn(CandyPlayer(CandyPlayer::kGood));
    ASSERT_TRUE(Shows("WinPopup"));
    EXPECT_TRUE(Shows("Done"));

    // The same level and a player with the same seed repeat the game that was just played on
    // screen, so its points and spare moves can be computed here. A game counts from 1000.
    Round replay(LoadLevel(3));
    const int runs = 1000 + CandyPlayer(CandyPlayer::kGood).Finish(replay);
    const int total = runs + 500 + replay.MovesLeft() * Round::kSpareMoveBonus;
    ASSERT_GE(scores.size(), 3u);
    // The first move makes at least a run of three, worth 60, hence 1060 as the least.
    EXPECT_THAT(scores.front(), testing::AllOf(testing::Ge(1060), testing::Lt(1500)));
    // The win is reported in three stages: the runs, then 500 more for the goals, then the bonus
    // for the spare moves.
    EXPECT_THAT(std::vector(scores.end() - 3, scores.end()), ElementsAre(runs, runs + 500, total));

    StepSeconds(6);
    EXPECT_THAT(finalScores, ElementsAre(total));
    EXPECT_EQ(TextOf("Score"), std::to_string(total));
    EXPECT_GT(The<CoinsSystem>().Count(), coins);
    EXPECT_EQ(settleRequests, 0);
    Click("Continue");
    EXPECT_EQ(settleRequests, 1);
}

TEST_F(CandyGame, ALossCostsALifeAndItsButtonEndsTheGameAtOnce)
{
    PlayLevel(46);
    const int lives = The<LivesSystem>().Count();
    // This player avoids the goals: three wanted candies are worth 3 - 10 * 3 = -27 to it, and
    // three others 3. It thus runs out of moves.
    PlayOn(CandyPlayer(CandyPlayer::kContrary));
    ASSERT_TRUE(Shows("LosePopup"));
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("Moves"), "0");
    EXPECT_THAT(finalScores, ElementsAre());

    Click("Replay");
    EXPECT_THAT(finalScores, ElementsAre(scores.back()));
    // The second click must change nothing: still one final score, one settle request and one life
    // lost.
    Click("Replay");
    StepSeconds(6);
    EXPECT_EQ(finalScores.size(), 1u);
    EXPECT_EQ(settleRequests, 1);
    EXPECT_EQ(The<LivesSystem>().Count(), lives - 1);
}

TEST_F(CandyGame, TheCountdownEndsTheGameEvenInMidMove)
{
    PlayLevel(20, 4);
    // Gives the score list an entry, which before.back() relies on below.
    Swipe(AnySwap());
    AwaitTurn();
    ASSERT_TRUE(StepUntil([] { return TextOf("Clock") == "00:01"; }));
    // The game ends about a second after 00:01 first shows, so the next swipe starts with just a
    // moment left.
    StepSeconds(0.8);
    const int moves = Rules().MovesLeft();
    // Copied before the swipe, to show that the runs of the unfinished move are neither reported
    // nor part of the final score.
    const std::vector<int> before = scores;
    Swipe(AnySwap());
    ASSERT_EQ(Rules().MovesLeft(), moves - 1);
    EXPECT_THAT(finalScores, ElementsAre());

    StepSeconds(0.15);
    EXPECT_EQ(TextOf("Clock"), "00:00");
    EXPECT_THAT(finalScores, ElementsAre(before.back()));
    StepSeconds(5);
    EXPECT_EQ(scores, before);
    EXPECT_EQ(finalScores.size(), 1u);
}

TEST_F(CandyGame, NoPlayTimeEndsAtOnceWithAFrozenBoard)
{
    Play(0);
    // The report is 0 and not the 1000 that a played game counts from.
    EXPECT_THAT(finalScores, ElementsAre(0));
    StepSeconds(2);
    Swipe(AnySwap());
    StepSeconds(2);
    EXPECT_THAT(scores, ElementsAre());
}

TEST_F(CandyGame, QuittingReportsOnceAndTheNextGameStartsAfresh)
{
    for (size_t game = 1; game <= 2; ++game) {
        // These lists outlast a game, so they are emptied for the second round. The count of ready
        // reports is left to grow and equals the number of the game.
        scores.clear();
        finalScores.clear();
        PlayLevel(10, 125);
        EXPECT_EQ(readyReports, static_cast<int>(game));
        Click("Exit");
        EXPECT_EQ(quitRequest.value().type, 2);
        CancelQuit();
        Swipe(AnySwap());
        AwaitTurn();
        StepSeconds(2);
        EXPECT_GT(scores.at(0), 1000);
        EXPECT_THAT(finalScores, ElementsAre());

        Click("Exit");
        ConfirmQuit();
        const int moves = Rules().MovesLeft();
        // The quit is confirmed by now, so this swipe may not cost a move, whereas the one after
        // the cancelled quit scored.
        Swipe(AnySwap());
        StepSeconds(3);
        EXPECT_EQ(Rules().MovesLeft(), moves);
        EXPECT_THAT(finalScores, ElementsAre(scores.back()));
        Exit();
    }
}

TEST_F(CandyGame, ASecondManagerRemovesItself)
{
    PlayLevel(3);
    const Match3GameManager* first = &Manager();
    // The rival brings its own lives and coins systems. One step later its whole object must be
    // gone and the first manager still in charge.
    const Engine::Ref<Engine::SceneObject> second =
        Spawn(R"({"components": [{"type": "Match3GameManager"}, {"type": "LivesSystem"}, {"type": "CoinsSystem"}]})");
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Manager(), first);
}

TEST_F(CandyGame, TwoTapsSwapAndASwapWithoutARunGoesBack)
{
    PlayLevel(4);
    const int moves = Rules().MovesLeft();
    // A cell is column, then row. The search walks down the two left columns to the first pair
    // whose exchange makes no run.
    Swap idle{{0, 0}, {1, 0}};
    while (Rules().GetBoard().IsLegal(idle))
        idle = {idle.from + Cell{0, 1}, idle.to + Cell{0, 1}};
    const Engine::Vec2 place = PlaceOf(idle.from);
    const CandyView* candy = The<BoardView>().CandyAt(idle.from);
    Swipe(idle);
    EXPECT_FALSE(Manager().AcceptsInput());
    AwaitTurn();
    EXPECT_LT(glm::distance(CenterOf(candy->Object()), place), 0.1f);
    Drag(place, place - Engine::Vec2(25, 0)); // off the edge
    EXPECT_TRUE(Manager().AcceptsInput());

    const Swap swap = AnySwap();
    Tap(PlaceOf({7, 8})); // a far candy only takes the selection
    Tap(PlaceOf(swap.from));
    EXPECT_TRUE(Shows("Selection"));
    // The count was read before the idle swap, so this also shows that a swap that goes back is
    // free.
    EXPECT_EQ(Rules().MovesLeft(), moves);
    Tap(PlaceOf(swap.to));
    EXPECT_FALSE(Shows("Selection"));
    EXPECT_EQ(Rules().MovesLeft(), moves - 1);
}

TEST_F(CandyGame, ABoardWithoutAMoveIsShuffledAndPlayGoesOn)
{
    constexpr int kCrampedLevel = 47;
    // Plays the level by the rules alone and tells whether this player ever reaches a board
    // without a legal swap.
    const auto getsStuck = [level = LoadLevel(kCrampedLevel)](CandyPlayer player) {
        for (Round round(level); !round.IsOver();) {
            round.TrySwap(player.Choose(round));
            while (round.ClearRuns()) {
            }
            if (round.ShuffleIfStuck())
                return true;
        }
        return false;
    };
    uint32_t seed = 0;
    // The player is built anew from the seed both here and for the screen, so the game on screen
    // runs into the same shuffle. The limit ends a hopeless search.
    while (!getsStuck(CandyPlayer(CandyPlayer::kCareless, seed)))
        ASSERT_LT(++seed, 1000u);

    PlayLevel(kCrampedLevel);
    PlayOn(CandyPlayer(CandyPlayer::kCareless, seed));
    EXPECT_TRUE(Rules().IsOver());
}

} // namespace
} // namespace Mirtavo
