/*
 * Checks the rules of the duel without a scene: the board, chains, the assault, the layout and the
 * network texts. Cells are numbered row by row, six to a row, with Home in rows 0 to 3 and Away in
 * rows 4 to 7. Boards with numbered colours let a test follow each square as it slides or is
 * replaced. Exact orders matter throughout, since two devices must come to the same result from
 * the same inputs.
 */
#include "Games/PVP/SquareRoad/Board/BoardLayout.h"
#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"
#include "Games/PVP/SquareRoad/Lockstep/RandomGenerater.h"
#include "Games/PVP/SquareRoad/Rules/Assault.h"
#include "Games/PVP/SquareRoad/Rules/Chain.h"
#include "Games/PVP/SquareRoad/Rules/Duel.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace testing;

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

using enum Faction;

Piece SoldierOf(int power, int color = 0)
{
    return {color, power, ActorType::Soldier};
}

/// Each square's colour is the number of its draw, so the opening ones have their cell's index.
Board NumberedBoard()
{
    // The counter lives in the lambda, so the 48 opening squares take 0 to 47 and refills go on
    // from 48.
    return Board({}, [draws = 0]() mutable { return draws++; });
}

std::vector<int> Column(const Board& board, int x)
{
    std::vector<int> colors;
    // Reads from Home's back row upwards. An empty cell makes value() throw, so a gap cannot pass
    // unnoticed.
    for (int y = 0; y < board.Shape().Rows(); ++y)
        colors.push_back(board[board.Shape().Index(x, y)].value().color);
    return colors;
}

TEST(DuelBoard, OpensRowByRowFromTheSeed)
{
    const Board board({}, SeededColors({.RandomSeed = 1}));
    std::string colors;
    for (int cell = 0; cell < 12; ++cell)
        colors += std::to_string(board[cell]->color);
    EXPECT_EQ(colors, "001321130200");
}

TEST(DuelBoard, MergesAChainIntoItsLastCell)
{
    Board board = NumberedBoard();
    board.Merge({2, 8, 14});
    // Three squares make a soldier of power 3, which takes the colour of the last cell.
    EXPECT_EQ(board[14], SoldierOf(3, 14));
    EXPECT_FALSE(board[2] || board[8]);

    board[20] = SoldierOf(5);
    board.Merge({19, 20, 21});
    // A soldier in the chain adds its own power: 1 + 5 + 1 = 7.
    EXPECT_EQ(board[21], SoldierOf(7, 21));
}

TEST(DuelBoard, SlidesTowardsTheMoverAndRefillsColumnByColumn)
{
    Board board = NumberedBoard();
    board[6] = board[12] = board[47] = std::nullopt;
    // A slide is a column, the row it starts from and the row it ends in. Column 0 lost rows 1 and
    // 2, so its squares fall by two and new ones enter from rows 8 and 9, which are above the
    // board.
    const std::vector<Slide> down = {{0, 3, 1}, {0, 4, 2}, {0, 5, 3}, {0, 6, 4},
                                     {0, 7, 5}, {0, 8, 6}, {0, 9, 7}, {5, 8, 7}};
    EXPECT_EQ(board.Drop(Home), down);
    EXPECT_THAT(Column(board, 0), ElementsAre(0, 18, 24, 30, 36, 42, 48, 49));
    EXPECT_EQ(board[47]->color, 50);

    board[31] = board[2] = board[8] = std::nullopt;
    // For Away everything moves the other way and new squares enter from negative rows. In column
    // 2 the one nearest the board is drawn first, so 52 ends in row 1 and 53 in row 0.
    EXPECT_THAT(board.Drop(Away), IsSupersetOf({Slide{1, 4, 5}, Slide{1, -1, 0}, Slide{2, -2, 0}}));
    EXPECT_THAT(Column(board, 1), ElementsAre(51, 1, 7, 13, 19, 25, 37, 43));
    EXPECT_THAT(Column(board, 2), ElementsAre(53, 52, 14, 20, 26, 32, 38, 44));
    EXPECT_THAT(board.Drop(Away), IsEmpty());
}

TEST(DuelChain, GrowsOverNeighboursOfItsColourOnTheMoversHalf)
{
    Board board({}, [] { return 0; });
    board[12]->color = 1;
    board[20] = SoldierOf(4);
    // Cell 20 is a soldier and joins like a square. Cells 5 and 6 follow each other in number but
    // lie at opposite ends of two rows, and 19 and 25 touch across the border between the halves.
    const struct {
        Chain chain;
        int cell;
        bool joins;
    } cases[] = {
        {{}, 20, true},   {{}, 24, false}, {{13}, 20, true},  {{13}, 12, false},      {{13}, 15, false},
        {{13}, 1, false}, {{5}, 6, false}, {{19}, 25, false}, {{7, 8, 14}, 7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanExtend(board, Home, c.chain, c.cell), c.joins) << PrintToString(c.chain) << " and " << c.cell;
}

TEST(DuelAssault, SplitsPowerBetweenTheStrongestDefenderAndThePlayer)
{
    // Seven against four leaves 3 for the player. Twelve against nine also ends the assault,
    // although 3 damage leaves 7 of the 10 HP, while five against eight goes on because nothing
    // gets through.
    const struct {
        int attack, defence, hp, defenceLeft, damage;
        bool othersAttack;
    } cases[] = {
        {5, 5, 30, 0, 0, true},   {7, 4, 10, 0, 3, true}, {7, 0, 6, 0, 7, false},
        {12, 9, 10, 0, 3, false}, {3, 8, 30, 5, 0, true}, {5, 8, 4, 3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} against {} and {} HP", c.attack, c.defence, c.hp));
        Board board = NumberedBoard();
        board[0] = SoldierOf(c.attack);
        board[1] = SoldierOf(3);
        if (c.defence > 0) {
            // The weaker defender comes first on the board, so picking by position instead of
            // power would show.
            board[30] = SoldierOf(1);
            board[40] = SoldierOf(c.defence);
        }
        // There is no assault in the first round, even with soldiers ready.
        EXPECT_TRUE(Assault(board, Home, 1).IsOver());

        Assault assault(board, Home, 2);
        const Strike strike = assault.Next(c.hp);
        EXPECT_EQ(strike.playerDamage, c.damage);
        EXPECT_EQ(assault.IsOver(), !c.othersAttack);
        EXPECT_EQ(board[0], SoldierOf(c.attack));
        ASSERT_EQ(strike.defender.has_value(), c.defence > 0);
        if (strike.defender)
            EXPECT_EQ(board[40], c.defenceLeft > 0 ? std::optional(SoldierOf(c.defenceLeft)) : std::nullopt);
    }
}

TEST(DuelAssault, GoesColumnByColumnAndSparesTheDead)
{
    const auto strikesOf = [](Faction mover) {
        Board board = NumberedBoard();
        for (const int cell : {1, 6, 13, 25, 30, 37})
            board[cell] = SoldierOf(3);
        // Turns the mover's opponent down to two soldiers against three, so the last attacker
        // finds no defender and hits the player.
        board[mover == Home ? 25 : 1] = Piece();
        std::vector<std::pair<int, int>> strikes;
        for (Assault assault(board, mover, 2); !assault.IsOver();) {
            const Strike strike = assault.Next(30);
            strikes.emplace_back(strike.attacker, strike.defender ? strike.defender->cell : -1);
        }
        return strikes;
    };
    // Home goes from column 0 upwards and from its back row forwards. Away does the same as seen
    // from its own side, so it begins with column 1 and row 6. A defender beaten by an equal
    // attacker is not struck again.
    EXPECT_THAT(strikesOf(Home), ElementsAre(Pair(6, 30), Pair(1, 37), Pair(13, -1)));
    EXPECT_THAT(strikesOf(Away), ElementsAre(Pair(37, 6), Pair(25, 13), Pair(30, -1)));
}

TEST(DuelAssault, BreaksTiesAsPeersDo)
{
    // A digit is a power; a letter is a place before the sort.
    const std::pair<std::string, std::string> cases[] = {
        {"55", "ab"},
        {"335", "cba"},
        {"3355", "cdab"},
        {"44444444444444444", "aonmlkjpigfedcbhq"},
        {"354453345543345435534453", "iowjsrebuhdkcnpvtalmgfqx"},
    };
    for (const auto& [powers, expected] : cases) {
        std::vector<Defender> defenders;
        for (const char power : powers)
            defenders.push_back({'a' + static_cast<int>(defenders.size()), power});
        SortStrongestFirst(defenders);
        std::string order;
        for (const Defender& defender : defenders)
            order += static_cast<char>(defender.cell);
        EXPECT_EQ(order, expected) << powers;
    }
}

TEST(DuelLayout, ShowsEachPlayerTheOwnHalfNearAndPicksOnlyCells)
{
    const Config config{.CellSize = 2, .CellMargin = 0.5f, .FactionMargin = 1}; // 14.5 by 20
    for (const Faction player : {Home, Away}) {
        const BoardLayout layout({6, 4}, config, player);
        // Away sees the board turned by half a circle, which flips the sign of both x and z.
        const float turn = player == Home ? 1 : -1;
        // Six cells of 2 and five margins of 0.5 are 14.5 wide, so the edge is at -7.25 and the
        // first centre at -6.25.
        EXPECT_EQ(layout.PositionOf({Home, 0, 0}), Engine::Vec3(-6.25f, 0, -10) * turn);
        EXPECT_EQ(layout.PositionOf({Away, 5, 3}), Engine::Vec3(6.25f, 0, 10) * turn);

        const auto cellAt = [&](float x, float z) { return layout.CellAt(Engine::Vec3(x, 0, z) * turn); };
        EXPECT_EQ(cellAt(-7.2f, -10.9f), FactionInfo({Home, 0, 0}));
        EXPECT_EQ(cellAt(7.2f, 1.6f), FactionInfo({Away, 5, 0}));
        // The first column ends at -5.25 and the second begins at -4.75.
        EXPECT_FALSE(cellAt(-5, -10)) << "between two columns";
        EXPECT_FALSE(cellAt(-8, -10) || cellAt(8, -10) || cellAt(-6, -12) || cellAt(-6, 12)) << "beside the board";
        EXPECT_FALSE(cellAt(-6, 0.5f) || cellAt(-6, 0) || cellAt(-6, -0.5f)) << "between the halves";
    }
}

TEST(DuelEvents, AreWrittenToTheByteAndReadInAnyOrder)
{
    GameEndNetworkEvent end(25, {7, 0});
    end.win = 9'007'199'254'740'993;
    const std::pair<NetworkEvent, std::string> cases[] = {
        {CheckPointNetworkEvent(Away), R"({"Faction":1,"EventType":1})"},
        {RoundInputNetworkEvent({3, 9, 14}), R"({"SelectedActors":[3,9,14],"EventType":2})"},
        {RoundInputNetworkEvent(), R"({"SelectedActors":[],"EventType":2})"},
        {end, R"({"RemainRound":25,"HomeHP":7,"AwayHP":0,"win":9007199254740993,"EventType":3})"},
    };
    for (const auto& [event, text] : cases) {
        EXPECT_EQ(ToJson(event), text);
        // Writing the parsed event again shows that no field was lost, including an id too large
        // for a double.
        EXPECT_EQ(ToJson(ParseNetworkEvent(text).value()), text);
    }
    // Order, spaces and an unknown field make no difference to what is read.
    EXPECT_EQ(ToJson(ParseNetworkEvent(R"({"EventType": 1, "more": [], "Faction": 1})").value()), cases[0].second);
}

TEST(DuelEvents, RejectWhatIsNoEvent)
{
    // The number 4294967297 is 2^32 + 1 and would turn into the valid type 1 if it were cut to 32
    // bits.
    for (const char* text :
         {"", "[1]", "{", "{}", R"({"EventType":4})", R"({"EventType":"1"})", R"({"EventType":1.5})",
          R"({"EventType":4294967297})", R"({"Faction":2,"EventType":1})", R"({"Faction":-1,"EventType":1})",
          R"({"Faction":true,"EventType":1})", R"({"SelectedActors":3,"EventType":2})",
          R"({"SelectedActors":[1,"2"],"EventType":2})", R"({"HomeHP":[],"EventType":3})"})
        EXPECT_FALSE(ParseNetworkEvent(text)) << text;
}

} // namespace

} // namespace BrenkoGameSDK::Games::SquareRoad
