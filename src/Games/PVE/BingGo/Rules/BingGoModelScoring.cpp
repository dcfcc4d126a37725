/*
 * Turns taps, line claims and props into score, progress and a message that tells the view what to
 * show. OnClickOperation and OnBingGoOperation both drop expired buffs first, work out a change,
 * and pass it to AddChange, where doubling, new props and the limits are applied in one place.
 * Draws from `random` happen only on some paths, such as a tap that scores or a prop that is
 * earned, so adding or moving one shifts the later draws.
 */
#include "Games/PVE/BingGo/Rules/BingGoModel.h"

#include <algorithm>

namespace BINGGOGAME {

using namespace BingGoConfig;

GetScoreData MergeGameScore(GetScoreData first, GetScoreData second)
{
    return {first.score + second.score, first.propPro + second.propPro};
}

OnOperationMessage BingGoModel::OnClickOperation(CellPos pos, float ct)
{
    CheckBuffList(ct);
    BingGoNumItemData& cell = GetItemData(pos);
    if (!cell.IsOpen())
        return {};

    OnOperationMessage message{.itemData = &cell};
    GetScoreData change;
    // The G choice goes before a running diamond, so tapping it does not use the diamond up.
    if (cell.buffFlag == EBuffType::G) {
        change = TapChosenCell(cell, message);
    } else if (const PropBuffPtr diamond = GetRuningBuff(EBuffType::Diamond)) {
        // Set here, so that the cell is not turned into a marked one below.
        cell.state = BingGoNumItemData::kFree;
        change = {UseDiamondBuffScore, UseDiamondPropPro};
        message.exitBuff = diamond;
        message.buffType = EBuffType::Diamond;
        diamond->OnEndBuff();
    } else {
        change = TapPlainCell(cell, ct, message);
    }

    // Judged before any doubling. ClickFailScore must not be above zero, or a miss would close the
    // cell.
    message.isClickReslut = change.score > 0;
    if (message.isClickReslut && cell.IsOpen())
        cell.state = BingGoNumItemData::kMarked;
    // The cell has to be closed by now, because AddChange looks for complete lines.
    AddChange(change, message);
    return message;
}

GetScoreData BingGoModel::TapChosenCell(BingGoNumItemData& cell, OnOperationMessage& message)
{
    message.buffType = EBuffType::G;
    message.grade = EOperationGrade::Exellent;
    SetTarNumInfoDeath(cell.numInfo);
    cell.ExitBuffData(EBuffType::G);
    if (const PropBuffPtr buff = GetRuningBuff(EBuffType::G))
        buff->OnEndBuff();
    return {UseGScore, UseGPro};
}

GetScoreData BingGoModel::TapPlainCell(const BingGoNumItemData& cell, float ct, OnOperationMessage& message)
{
    const ClickScore* row = ScoreRowFor(cell.numInfo, ct);
    if (!row)
        return {ClickFailScore, ClickFailPropPro};
    message.grade = row->grade;
    // Next leaves out its upper bound: for scores 5 to 8 it is given 5 and 9. A miss returns above
    // without a draw.
    return {random.Next(row->minScore, row->maxScore + 1), row->propPro};
}

const ClickScore* BingGoModel::ScoreRowFor(const BingGoNumInfo& number, float ct) const
{
    if (number.IsSameNumber(CurrentCall())) {
        // With a call from 10 to 14, a tap at 11 has 75 percent left. A row includes its upper
        // bound but not its lower one.
        const float percentLeft = (1 - (ct - st) / (et - st)) * 100;
        for (const ClickScore& row : ClickSucceedScoreData) {
            if (row.minPro < percentLeft && percentLeft <= row.maxPro)
                return &row;
        }
    }
    // Also reached by a tap on the current number that fits no row. With index 5 and kRecentCalls
    // 3 it looks at entries 2 to 5.
    for (int i = std::max(0, tarNumInfosIndex - kRecentCalls); i <= tarNumInfosIndex; ++i) {
        if (number.IsSameNumber(GetCurTarNumInfoFromIndex(i)))
            return &ClickSucceedScoreData.back();
    }
    return nullptr;
}

OnOperationMessage BingGoModel::OnBingGoOperation(float ct)
{
    CheckBuffList(ct);
    OnOperationMessage message{.bingGoReslut = CheckBingGoDone()};
    GetScoreData change;
    for (const int id : message.bingGoReslut) {
        bingGolineGetScoreID.push_back(id);
        change = MergeGameScore(change, {BingGoSucceedScore, BingGoSucceedPropPro});
        for (const CellPos pos : GetLineFromID(id))
            ++GetItemData(pos).bingoCount;
    }
    if (message.bingGoReslut.empty())
        change = {BingGoFailScore, BingGoFailPropPro};
    AddChange(change, message);
    return message;
}

void BingGoModel::AddChange(GetScoreData change, OnOperationMessage& message)
{
    if (GetRuningBuff(EBuffType::ScoreDouble)) {
        message.buffType = EBuffType::ScoreDouble;
        // Losses double as well; progress does not. Several running doubles still give just two
        // times.
        change.score *= 2;
    }
    if (propList.size() < kMostProps && scoreData.propPro + change.propPro >= kFullProgress) {
        CreateProp();
        message.isGetProp = true;
        // What exceeds the full bar is lost: with 100 as full, 90 + 20 earns a prop, and 90 - 100
        // is then raised to 0.
        change.propPro = -kFullProgress;
    }
    // Counted after CreateProp, so the prop that fills the last place also empties the bar.
    message.isFullHouse = propList.size() >= kMostProps;
    message.isScoreUpdate = change.score != 0;
    message.isPropProUpdate = change.propPro != 0;
    message.isBingGoTip = !CheckBingGoDone().empty();

    const GetScoreData sum = MergeGameScore(scoreData, change);
    scoreData = {std::max(sum.score, 0), message.isFullHouse ? 0 : std::clamp(sum.propPro, 0, kFullProgress)};
}

void BingGoModel::CreateProp()
{
    const int roll = random.Next(0, 100);
    for (const PropChance& chance : propProbability) {
        // The ranges must cover 0 to 99 without gap or overlap, or a roll gives no prop or two.
        if (chance.from <= roll && roll < chance.below)
            propList.push_back({NewIdentifier(), chance.type});
    }
}

PropBuffPtr BingGoModel::OnUseProp(int64_t guid, float ct, OnOperationMessage& message)
{
    message = {};
    const auto prop = std::ranges::find(propList, guid, &BingGoPropItemData::guid);
    if (prop == propList.end())
        return nullptr;

    const PropBuffPtr buff = std::make_shared<PropBuff>();
    buff->id = NewIdentifier();
    buff->OnStartBuff(*prop, ct, propDuration);
    if (prop->type == EBuffType::G)
        buff->AddBuffData(CreatePropGData());
    // Erased only now, since `prop` points into the list and is read above.
    propList.erase(prop);
    buffList.push_back(buff);
    message.isPropProUpdate = true;
    return buff;
}

std::vector<BingGoNumItemData> BingGoModel::CreatePropGData()
{
    std::vector<BingGoNumItemData> open;
    for (const auto& column : numMap)
        std::ranges::copy_if(column, std::back_inserter(open), &BingGoNumItemData::IsOpen);

    // The last ball hides its number, so it is only offered while it cannot be told from the others.
    const size_t count =
        open.size() > kMostGCandidates ? kMostGCandidates : std::min(open.size(), kMostGCandidates - 1);
    // With a limit of 4, six open cells give 4 candidates, four give 3, and two give 2.
    std::vector<BingGoNumItemData> candidates;
    while (candidates.size() < count)
        candidates.push_back(TakeOne(open));
    return candidates;
}

PropBuffPtr BingGoModel::GetRuningBuff(EBuffType type) const
{
    const auto found = std::find_if(buffList.rbegin(), buffList.rend(),
                                    [&](const PropBuffPtr& buff) { return buff->isR && buff->propData.type == type; });
    return found != buffList.rend() ? *found : nullptr;
}

void BingGoModel::CheckBuffList(float ct)
{
    std::erase_if(buffList, [&](const PropBuffPtr& buff) {
        const bool wasRunning = buff->isR;
        buff->OnCheckRuning(ct);
        // Removes the buffs that stop in this very call; one that had already stopped stays, and
        // GetRuningBuff passes over it.
        return wasRunning && !buff->isR;
    });
}

} // namespace BINGGOGAME
