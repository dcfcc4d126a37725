/*
 * Plays whole duels through real clients and a real server, and compares what the screens show
 * with a local Duel that starts from the same seed. Each Duelist reads its side, board and hit
 * points from the scene and draws chains with the pointer. After every round both clients are
 * awaited, then checked against the Duel. Different step sizes while waiting let one client run
 * ahead of the other. The last test has a single client, which plays from its own screen alone.
 */
#include "Flows/Harness/DrivenClient.h"
#include "Games/PVP/SquareRoad/Lockstep/RandomGenerater.h"
#include "Games/PVP/SquareRoad/LongestChain.h"
#include "Games/PVP/SquareRoad/Rules/Duel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace BrenkoGameSDK::Games::SquareRoad;
using Testing::DrivenClient;
using Testing::SeenObject;
using Testing::SeenScene;

namespace {

constexpr int kSeed = 11;

/// A player who knows of the duel only what the screen shows.
class Duelist : public DrivenClient {
public:
    Duelist(const Testing::ServerProcess& server, const std::string& size) : DrivenClient(server, {"--size=" + size})
    {
        // This comes on top of the two frames that AwaitAll steps itself, so a haste of 97 makes
        // 99 frames a pass. A client that has arrived slows to one extra frame, so that it uses up
        // little of its round while the other catches up.
        whileWaiting = [this] { Step(HasArrived() ? 1 : haste); };
    }

    /// To be asked first in the first round, which is Home's.
    Faction Side()
    {
        // The answer is kept, because the countdown that it is read from does not stay on one side
        // in later rounds.
        if (!m_Side)
            m_Side = Shows("Down/User UI/CD") ? Faction::Home : Faction::Away;
        return *m_Side;
    }

    bool HasArrived() { return IsInRound(round) || ShowsResult(); }

    /// Whether that round's input has opened.
    bool IsInRound(int number)
    {
        // The scene is held in a variable because `remaining` points into it. Round 1 shows 29
        // rounds remaining, and the background must also match whoever has the countdown.
        const SeenScene scene = Scene();
        const SeenObject* remaining = scene.Find("Remain Round Text");
        return remaining && remaining->text == fmt::format("Remain Round {}", 30 - number) &&
               scene.Find(scene.Find("Down/User UI/CD") ? "Gridbg2" : "Gridbg1");
    }

    Board SeenBoard()
    {
        // The constant only fills the board until the loop overwrites each cell.
        Board board({}, [] { return 0; });
        for (int index = 0; const Cell& cell : Cells())
            board[index++] = cell.piece;
        return board;
    }

    void Draw(const Chain& chain)
    {
        // Without a chain the round is left to run out, with one second to spare.
        if (chain.empty())
            return StepSeconds(MatchSetting().RoundSecond + 1);
        const std::vector<Cell> cells = Cells();
        for (const int index : chain)
            Pointer(index == chain.front() ? "down" : "move", cells[index].x, cells[index].y);
        Pointer("up", cells[chain.back()].x, cells[chain.back()].y);
    }

    void ExpectToSee(const Duel& duel)
    {
        const Board board = SeenBoard();
        // A mismatch leaves only this function, so PlayEachOther looks at HasFailure before it
        // goes on.
        for (int index = 0; index < board.Shape().CellCount(); ++index)
            ASSERT_EQ(board[index], duel.board[index]) << "cell " << index << " in round " << duel.round;
        EXPECT_EQ(HpOn("Down"), duel.hp[Side()]);
        EXPECT_EQ(HpOn("Up"), duel.hp[OtherFaction(Side())]);
    }

    int HpOn(const std::string& panel) { return std::stoi(Object(panel + "/User UI/HP Scrollbar/HP Text").text); }
    bool ShowsResult() { return Scene().Bound("UIResult", "m_Back"); }

    int round = 1; // the one that it waits for
    int haste = 1; // the frames that it adds to each step of that wait

private:
    struct Cell {
        float x, y;
        Piece piece;
    };

    static int ColorOf(const std::string& sprite)
    {
        const std::vector<std::string> names = {"Coral", "Sun", "Mint", "Sky"};
        // A sprite that ends in "_Mint" gives 2. A name that is not in the list gives 4, which
        // matches no listed colour.
        return static_cast<int>(std::ranges::find(names, sprite.substr(sprite.find('_') + 1)) - names.begin());
    }

    /// By index.
    std::vector<Cell> Cells()
    {
        std::vector<Cell> cells;
        // The scene lists parents before their children, so a plinth or digit that turns up
        // belongs to the soldier added last. Digit sprites ending in 2 and 5, on objects ending in
        // 1 and in something else, add up to a power of 25.
        for (const SeenObject& object : Scene().objects) {
            if (object.sprite.find("/Tile_") != std::string::npos)
                cells.push_back({object.x, object.y, {ColorOf(object.sprite)}});
            else if (object.path.ends_with("/Soldier"))
                cells.push_back({object.x, object.y, {0, 0, ActorType::Soldier}});
            else if (object.path.ends_with("/Plinth"))
                cells.back().piece.color = ColorOf(object.sprite);
            else if (object.path.find("/Soldier/Number") != std::string::npos && !object.sprite.empty())
                cells.back().piece.power += (object.sprite.back() - '0') * (object.path.back() == '1' ? 10 : 1);
        }
        EXPECT_THAT(cells, testing::SizeIs(48));
        // Tiles less than a pixel apart in height count as one row. Rows go from top to bottom,
        // and each from left to right.
        std::ranges::sort(cells,
                          [](const Cell& a, const Cell& b) { return std::abs(a.y - b.y) < 1 ? a.x < b.x : a.y > b.y; });
        // Away sees the board turned by half a turn, so its top left tile is index 47.
        if (Side() == Faction::Away)
            std::ranges::reverse(cells);
        return cells;
    }

    std::optional<Faction> m_Side;
};

class DuelFlow : public testing::Test {
protected:
    /// To the result panels, against the plain rules after every round.
    void PlayEachOther(DrivenClient::Mode mode, int homeHaste, int awayHaste)
    {
        Duelist one(server, "540x960"), other(server, "540x1170");
        const std::vector<DrivenClient*> both{&one, &other};
        one.Request("ZARQUAD", mode);
        other.Request("ZARQUAD", mode);
        // Side is asked only after this wait, when both show the first round.
        DrivenClient::AwaitAll(both, [&] { return one.IsInRound(1) && other.IsInRound(1); });
        ASSERT_NE(one.Side(), other.Side());
        using Players = ByFaction<Duelist*>;
        const Players players = one.Side() == Faction::Home ? Players{&one, &other} : Players{&other, &one};
        players.home->haste = homeHaste;
        players.away->haste = awayHaste;

        Duel duel({}, SeededColors({.RandomSeed = kSeed}));
        while (!duel.isOver && !HasFailure()) {
            // The mover is read before PlayRound, which may hand the turn on.
            const Chain chain = LongestChain(duel.board, duel.mover);
            players[duel.mover]->Draw(chain);
            duel.PlayRound(chain);
            // Round 0 would need 30 rounds remaining, more than the first round shows, so after
            // the last move only the result counts as arrival.
            one.round = other.round = duel.isOver ? 0 : duel.round;
            DrivenClient::AwaitAll(both, [&] { return one.HasArrived() && other.HasArrived(); });
            one.ExpectToSee(duel);
            other.ExpectToSee(duel);
        }
        EXPECT_TRUE(players[duel.mover]->Shows("FightRanking_Win"));
        EXPECT_TRUE(players[OtherFaction(duel.mover)]->Shows("FightRanking_Lose"));
    }

    Testing::ServerProcess server{{fmt::format("--seed={}", kSeed), "--duration=86400"}};
};

TEST_F(DuelFlow, AFastHomeAndASlowAwayAgreeInAMatch)
{
    PlayEachOther(DrivenClient::Mode::Match, 97, 23);
}

TEST_F(DuelFlow, ASlowHomeAndAFastAwayAgreeInARoom)
{
    PlayEachOther(DrivenClient::Mode::Room, 23, 97);
}

TEST_F(DuelFlow, TheStandInPlaysAWholeDuelBack)
{
    Duelist player(server, "540x960");
    player.Play("ZARQUAD", DrivenClient::Mode::Match);
    player.haste = 40;
    // The player is Home and moves in odd rounds. The even ones pass during the wait.
    for (;; player.round += 2) {
        player.Await([&] { return player.HasArrived(); });
        if (player.ShowsResult())
            break;
        player.Draw(LongestChain(player.SeenBoard(), Faction::Home));
    }

    EXPECT_LT(player.HpOn("Down"), 30);
    // Equal hit points are expected to show a defeat.
    EXPECT_TRUE(player.Shows(player.HpOn("Up") < player.HpOn("Down") ? "FightRanking_Win" : "FightRanking_Lose"));
}

} // namespace
