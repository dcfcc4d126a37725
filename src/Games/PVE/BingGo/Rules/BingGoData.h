#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace BINGGOGAME {

inline constexpr int kCardSize = 5;
inline constexpr int kLineCount = 2 * kCardSize + 2;

enum class EOperationGrade { None, Exellent, Fast, Slow };
enum class EBuffType { None, G, ScoreDouble, Diamond };

/// Column and row, from the upper left.
struct CellPos {
    int x = 0, y = 0;

    bool operator==(const CellPos&) const = default;
};

inline constexpr CellPos kCentre{kCardSize / 2, kCardSize / 2};

using Line = std::array<CellPos, kCardSize>;
/// Indexed [x][y].
template <class T>
using CardGrid = std::array<std::array<T, kCardSize>, kCardSize>;

struct BingGoNumInfo {
    bool IsSameNumber(const BingGoNumInfo& other) const { return key == other.key && value == other.value; }

    int key = 0; // its column
    int value = 0;
    bool isDeath = false; // a call that is skipped when its turn comes
};

/// A cell of the card.
struct BingGoNumItemData {
    static constexpr int kOpen = -1, kMarked = 0, kFree = 1;

    bool IsOpen() const { return state == kOpen; }
    void EnterBuffData(EBuffType flag, std::any data = {})
    {
        buffFlag = flag;
        buffData = std::move(data);
    }
    void ExitBuffData(EBuffType flag)
    {
        if (flag == buffFlag)
            EnterBuffData(EBuffType::None);
    }

    BingGoNumInfo numInfo;
    int state = kOpen;
    int bingoCount = 0; // the claimed lines that run through it
    CellPos pos;
    EBuffType buffFlag = EBuffType::None; // G while it is the number that the player chose
    std::any buffData;
};

/// A score and a prop progress: the totals, or a change of them.
struct GetScoreData {
    int score = 0;
    int propPro = 0;

    bool operator==(const GetScoreData&) const = default;
};

/// A prop that is held.
struct BingGoPropItemData {
    int64_t guid = 0;
    EBuffType type = EBuffType::None;
};

/// A prop in use.
struct PropBuff {
    void OnStartBuff(const BingGoPropItemData& prop, float start, float duration)
    {
        propData = prop;
        isR = true;
        st = start;
        et = start + duration;
    }
    void OnEndBuff() { isR = false; }
    void OnCheckRuning(float ct) { isR = isR && st < ct && ct < et; }
    float GetBuffRemainTime(float ct) const { return et - ct; }
    void AddBuffData(std::vector<BingGoNumItemData> candidates) { data = std::move(candidates); }

    BingGoPropItemData propData;
    bool isR = false; // running
    float st = 0, et = 0;
    int64_t id = 0;
    std::vector<BingGoNumItemData> data; // the cells that a G prop offers
};

using PropBuffPtr = std::shared_ptr<PropBuff>;

/// What came of a tap, a BINGO press or the use of a prop.
struct OnOperationMessage {
    const BingGoNumItemData* itemData = nullptr; // the tapped cell
    EOperationGrade grade = EOperationGrade::None;
    bool isClickReslut = false; // the tap scored
    bool isPropProUpdate = false;
    bool isScoreUpdate = false;
    bool isBingGoTip = false; // a complete line waits to be claimed
    bool isGetProp = false;
    bool isFullHouse = false;             // no further prop can be held
    std::vector<int> bingGoReslut;        // the lines that the press claimed
    EBuffType buffType = EBuffType::None; // the prop that shaped the result; a doubling wins
    PropBuffPtr exitBuff;                 // the Diamond that the tap used up
};

} // namespace BINGGOGAME
