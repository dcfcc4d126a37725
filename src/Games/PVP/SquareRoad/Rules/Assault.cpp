/*
 * Works out the attacks of one round directly on the board. The constructor lists the soldiers of
 * both sides, and each call of Next lets one attacker strike the defender that the sort puts
 * first. How the sort leaves ties decides who is hit, so even a changed comparison or swap alters
 * the outcome.
 */
#include "Games/PVP/SquareRoad/Rules/Assault.h"

#include <algorithm>

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

constexpr size_t kLongestInsertionSort = 16;

void OrderPair(Defender& first, Defender& second)
{
    if (first.power < second.power)
        std::swap(first, second);
}

void OrderThree(Defender& first, Defender& second, Defender& third)
{
    // Powers 2, 3, 5 become 3, 2, 5, then 5, 2, 3, then 5, 3, 2.
    OrderPair(first, second);
    OrderPair(first, third);
    OrderPair(second, third);
}

void InsertionSort(std::span<Defender> list)
{
    for (size_t next = 1; next < list.size(); ++next) {
        for (size_t i = next; i > 0 && list[i - 1].power < list[i].power; --i)
            std::swap(list[i - 1], list[i]);
    }
}

/// Around the median of the first, middle and last. Answers where that pivot ends up.
size_t Partition(std::span<Defender> list)
{
    const size_t last = list.size() - 1, middle = last / 2;
    // Leaves the front at least as strong as the pivot, which stops the right scan below. The
    // pivot, parked next to last, stops the left one.
    OrderThree(list.front(), list[middle], list.back());
    const int pivot = list[middle].power;
    std::swap(list[middle], list[last - 1]);

    size_t left = 0, right = last - 1;
    for (;;) {
        // Both scans halt at equal powers too, so ties are swapped.
        while (list[++left].power > pivot) {
        }
        while (pivot > list[--right].power) {
        }
        if (left >= right)
            break;
        std::swap(list[left], list[right]);
    }
    std::swap(list[left], list[last - 1]);
    return left;
}

} // namespace

void SortStrongestFirst(std::span<Defender> defenders)
{
    // More than a shortcut, as ties fall differently: 2, 2, 3 leaves the two equal ones exchanged
    // here, while InsertionSort would keep their order.
    if (defenders.size() == 3)
        return OrderThree(defenders[0], defenders[1], defenders[2]);
    if (defenders.size() <= kLongestInsertionSort)
        return InsertionSort(defenders);
    const size_t pivot = Partition(defenders);
    SortStrongestFirst(defenders.subspan(pivot + 1));
    SortStrongestFirst(defenders.first(pivot));
}

Assault::Assault(Board& board, Faction mover, int round) : m_Board(board)
{
    // With both lists empty, IsOver is true from the start.
    if (round == 1)
        return;

    const Grid& grid = board.Shape();
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        if (!board[cell] || board[cell]->type != ActorType::Soldier)
            continue;
        if (grid.SideOf(cell) == mover)
            m_Attackers.push_back(cell);
        else
            m_Defenders.push_back({cell, board[cell]->power});
    }
    // Column by column from the mover's left, each from the back row.
    std::ranges::stable_sort(m_Attackers, {}, [&](int cell) { return grid.X(cell); });
    // Cells were listed by rising row, which the stable sort keeps within a column. Reversed, Away
    // begins at its own back row: on 6 columns and 8 rows, cell 47 comes first, then 41.
    if (mover == Faction::Away)
        std::ranges::reverse(m_Attackers);
}

Strike Assault::Next(int playerHP)
{
    // Throws once IsOver is true.
    const int attacker = m_Attackers.at(m_Next++);
    const int power = m_Board[attacker].value().power;
    Strike strike{.attacker = attacker, .playerDamage = power};

    // Sorted again for each strike, since the last one may have weakened the leader. If the first
    // has 0 power, all are dead.
    SortStrongestFirst(m_Defenders);
    if (!m_Defenders.empty() && m_Defenders.front().power > 0) {
        Defender& defender = m_Defenders.front();
        // Power 5 against 3 absorbs 3, leaves 2 for the player and empties the defender's cell.
        const int absorbed = std::min(power, defender.power);
        strike.playerDamage -= absorbed;
        defender.power -= absorbed;
        strike.defender = defender;
        if (defender.power > 0)
            m_Board[defender.cell].value().power = defender.power;
        else
            m_Board[defender.cell].reset();
    }

    // The whole power counts here, even if the defender has taken enough of it to save the player. Peers do the same.
    const bool lethal = power >= playerHP;
    // Ends the assault by skipping the attackers that are left. Power 5 against a defender of 3
    // and a player with 4 HP does so, though the player keeps 2.
    if (strike.playerDamage > 0 && lethal)
        m_Next = m_Attackers.size();
    return strike;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
