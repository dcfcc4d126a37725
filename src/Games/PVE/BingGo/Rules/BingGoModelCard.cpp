/*
 * Deals the card, draws and orders the calls, steps through them, and finds complete lines.
 * OnCreateGame comes first, as it resets the whole model and seeds the generator. OnCreateMap then
 * fills the card before it draws the calls, because some of them are taken from it. After that
 * NextTarNumInfo moves the current call on, while the scoring code closes cells and records the
 * claims that CheckBingGoDone reads.
 */
#include "Games/PVE/BingGo/Rules/BingGoModel.h"

#include <algorithm>

namespace BINGGOGAME {
namespace {

using namespace BingGoConfig;
using Numbers = std::vector<BingGoNumInfo>;

/// Rows from the top, columns from the right, then the diagonals; each in the order in which its claim lights it.
std::array<Line, kLineCount> MakeLines()
{
    constexpr int kLast = kCardSize - 1;
    std::array<Line, kLineCount> lines;
    // On a card of size 5, id 1 is the row y = 1 from x = 4 down to 0, id 6 is the column x = 3,
    // and ids 10 and 11 are the diagonals.
    for (int step = 0; step < kCardSize; ++step) {
        for (int i = 0; i < kCardSize; ++i) {
            lines[i][step] = {kLast - step, i};
            lines[kCardSize + i][step] = {kLast - i, step};
        }
        lines[2 * kCardSize][step] = {kLast - step, kLast - step};
        lines[2 * kCardSize + 1][step] = {kLast - step, step};
    }
    return lines;
}

Numbers NumbersOfColumn(int x)
{
    Numbers numbers;
    for (int value = numMapConfig[x].first; value <= numMapConfig[x].last; ++value)
        numbers.push_back({x, value});
    return numbers;
}

void StrikeOut(std::vector<Numbers>& columns, const BingGoNumInfo& number)
{
    for (Numbers& column : columns)
        std::erase_if(column, [&](const BingGoNumInfo& each) { return each.IsSameNumber(number); });
    std::erase_if(columns, [](const Numbers& column) { return column.empty(); });
}

} // namespace

void BingGoModel::OnCreateGame(int seed)
{
    *this = {};
    random = SeededGenerator(seed);
    // The deal writes only number and position, so this state survives it.
    GetItemData(kCentre).state = BingGoNumItemData::kFree;
    bingGoline = MakeLines();
}

void BingGoModel::OnCreateMap()
{
    DealCard();
    tarNumInfos = DrawCalls();

    // No entry may keep its place, so this is not std::shuffle.
    const int count = static_cast<int>(tarNumInfos.size());
    // Each entry swaps with a strictly later one: of three, the first swaps with index 1 or 2 and
    // the second with index 2. That last draw has one outcome but still counts as a draw.
    for (int i = 0; i + 1 < count; ++i)
        std::swap(tarNumInfos[i], tarNumInfos[random.Next(i + 1, count)]);
}

void BingGoModel::DealCard()
{
    for (int x = 0; x < kCardSize; ++x) {
        // Taking from a pool keeps the numbers of a column distinct; its range must hold at least
        // kCardSize values.
        Numbers pool = NumbersOfColumn(x);
        for (int y = 0; y < kCardSize; ++y) {
            numMap[x][y].numInfo = TakeOne(pool);
            numMap[x][y].pos = {x, y};
        }
    }
}

std::vector<BingGoNumInfo> BingGoModel::DrawCalls()
{
    // What has not been called, by column. A column that runs out leaves its list.
    std::vector<Numbers> anywhere, onCard;
    for (int x = 0; x < kCardSize; ++x) {
        anywhere.push_back(NumbersOfColumn(x));
        onCard.emplace_back();
        for (const BingGoNumItemData& cell : GetItemDataFromX(x))
            onCard.back().push_back(cell.numInfo);
    }

    const int count = random.Next(tarRandomCountMinNumber, tarRandomCountMaxNumber + 1);
    const int fromCard = random.Next(tarSameGameMapMinNumber, tarSameGameMapMaxNumber + 1);
    Numbers calls;
    for (int i = 0; i < count; ++i) {
        const std::vector<Numbers>& columns = i < fromCard ? onCard : anywhere;
        // The column is drawn before the number, so a number in a short column is likelier than
        // one in a long column.
        const Numbers& column = columns[DrawIndex(columns.size())];
        calls.push_back(column[DrawIndex(column.size())]);
        // Both lists lose the number, so no call repeats. This may destroy what `column` refers
        // to, hence the copy in `calls` is what is passed.
        StrikeOut(anywhere, calls.back());
        StrikeOut(onCard, calls.back());
    }
    return calls;
}

bool BingGoModel::NextTarNumInfo(float start, float end)
{
    st = start;
    et = end;
    while (++tarNumInfosIndex < std::ssize(tarNumInfos)) {
        if (!CurrentCall().isDeath)
            return true;
    }
    return false;
}

const BingGoNumInfo& BingGoModel::GetCurTarNumInfoFromIndex(int index) const
{
    // Wraps round, so the index just after the last call still reads an entry: 30 % 30 is 0. The
    // list must not be empty.
    return tarNumInfos[index % tarNumInfos.size()];
}

void BingGoModel::SetTarNumInfoDeath(const BingGoNumInfo& info)
{
    // The mark makes NextTarNumInfo skip the number later; nothing is removed, so indices stay
    // valid.
    const auto call = std::find_if(tarNumInfos.rbegin(), tarNumInfos.rend(),
                                   [&](const BingGoNumInfo& each) { return each.IsSameNumber(info); });
    if (call != tarNumInfos.rend())
        call->isDeath = true;
}

BingGoNumItemData* BingGoModel::GetItemData(const BingGoNumInfo& info)
{
    for (auto& column : numMap) {
        for (BingGoNumItemData& cell : column) {
            if (cell.numInfo.IsSameNumber(info))
                return &cell;
        }
    }
    return nullptr;
}

std::vector<int> BingGoModel::CheckBingGoDone() const
{
    const auto isOpen = [this](CellPos pos) { return numMap[pos.x][pos.y].IsOpen(); };
    std::vector<int> complete;
    for (int id = 0; id < kLineCount; ++id) {
        if (std::ranges::count(bingGolineGetScoreID, id) == 0 && std::ranges::none_of(bingGoline[id], isOpen))
            complete.push_back(id);
    }
    return complete;
}

} // namespace BINGGOGAME
