#pragma once

#include "Games/PVE/BingGo/Rules/BingGoConfig.h"
#include "Games/PVE/BingGo/Rules/Chance.h"

namespace BINGGOGAME {

/// The rules of one round; it needs no scene. Two players with one seed get the same card and calls, so the number
/// and order of the draws from `random` must never change. Times are seconds on any one clock.
class BingGoModel {
public:
    // The card and the calls

    void OnCreateGame(int seed);
    void SetGameCountdown(int time) { gameCountdown = time; }
    /// Fills the card and makes the list of calls.
    void OnCreateMap();

    /// Goes on to the next call that is not dead; false if there is none. The very first entry is never presented.
    bool NextTarNumInfo(float start, float end);
    const BingGoNumInfo& GetCurTarNumInfoFromIndex(int index) const;
    const BingGoNumInfo& CurrentCall() const { return GetCurTarNumInfoFromIndex(tarNumInfosIndex); }
    void SetTarNumInfoDeath(const BingGoNumInfo& info);

    BingGoNumItemData& GetItemData(CellPos pos) { return numMap.at(pos.x).at(pos.y); }
    /// Null if the number is not on the card.
    BingGoNumItemData* GetItemData(const BingGoNumInfo& info);
    const std::array<BingGoNumItemData, kCardSize>& GetItemDataFromX(int x) const { return numMap.at(x); }

    /// The lines that are complete but not claimed, in ascending order.
    std::vector<int> CheckBingGoDone() const;
    const Line& GetLineFromID(int id) const { return bingGoline.at(id); }
    int ClaimedLines() const { return static_cast<int>(bingGolineGetScoreID.size()); }

    // Scoring and props

    OnOperationMessage OnClickOperation(CellPos pos, float ct);
    OnOperationMessage OnBingGoOperation(float ct);
    /// Null if that prop is not held.
    PropBuffPtr OnUseProp(int64_t guid, float ct, OnOperationMessage& message);

    const std::vector<BingGoPropItemData>& GetPropItemDatas() const { return propList; }
    /// The latest of that type, or null. A buff whose time is up counts until `CheckBuffList` sees it.
    PropBuffPtr GetRuningBuff(EBuffType type) const;
    void CheckBuffList(float ct);
    /// Draws the open cells that a G prop offers.
    std::vector<BingGoNumItemData> CreatePropGData();

    CardGrid<BingGoNumItemData> numMap;
    Generator random;
    int gameCountdown = 0;
    std::vector<BingGoNumInfo> tarNumInfos; // the calls
    int tarNumInfosIndex = 0;               // the current one
    float st = 0, et = 0;                   // when it came, and its deadline
    std::array<Line, kLineCount> bingGoline;
    std::vector<int> bingGolineGetScoreID; // the claimed lines, in the order of their claims

    GetScoreData scoreData;
    std::vector<BingGoPropItemData> propList; // oldest first
    std::vector<PropBuffPtr> buffList;

private:
    void DealCard();
    std::vector<BingGoNumInfo> DrawCalls();
    int DrawIndex(size_t count) { return random.Next(0, static_cast<int>(count)); }
    template <class T>
    T TakeOne(std::vector<T>& pool)
    {
        const auto drawn = pool.begin() + DrawIndex(pool.size());
        T taken = std::move(*drawn);
        pool.erase(drawn);
        return taken;
    }

    GetScoreData TapChosenCell(BingGoNumItemData& cell, OnOperationMessage& message);
    GetScoreData TapPlainCell(const BingGoNumItemData& cell, float ct, OnOperationMessage& message);
    /// Null if the number is not one that scores now.
    const BingGoConfig::ClickScore* ScoreRowFor(const BingGoNumInfo& number, float ct) const;
    void AddChange(GetScoreData change, OnOperationMessage& message);
    void CreateProp();
};

/// The sums of the scores and of the progress.
GetScoreData MergeGameScore(GetScoreData first, GetScoreData second);

} // namespace BINGGOGAME
