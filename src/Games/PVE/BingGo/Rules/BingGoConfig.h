#pragma once

#include "Games/PVE/BingGo/Rules/BingGoData.h"

/// The rules' figures. Both players of a match must play by the same ones, so they are not authored content.
namespace BINGGOGAME::BingGoConfig {

// Seconds.
inline constexpr float RefreshTarNumInfoTime = 2.5f; // from call to call
inline constexpr float BingGoItemAnimTime = 0.2f;    // for each cell of a claimed line
inline constexpr float GSelectTime = 3;              // to tap the number chosen with a G prop

// How many calls there are, and how many of them are taken from the card.
inline constexpr int tarRandomCountMinNumber = 25, tarRandomCountMaxNumber = 35;
inline constexpr int tarSameGameMapMinNumber = 20, tarSameGameMapMaxNumber = 25;

// Score and prop progress.
inline constexpr int BingGoSucceedScore = 1200, BingGoSucceedPropPro = 0;
inline constexpr int BingGoFailScore = -120, BingGoFailPropPro = -100;
inline constexpr int ClickFailScore = -30, ClickFailPropPro = -100;
inline constexpr int UseGScore = 180, UseGPro = 75;
inline constexpr int UseDiamondBuffScore = 120, UseDiamondPropPro = 0;

inline constexpr int kFullProgress = 100;
inline constexpr size_t kMostProps = 2;
inline constexpr int kRecentCalls = 4; // before the current one, which still score
inline constexpr size_t kMostGCandidates = 4;

struct NumberRange {
    int first, last;
};
/// By column.
inline constexpr NumberRange numMapConfig[kCardSize] = {{1, 15}, {16, 30}, {31, 45}, {46, 60}, {61, 75}};

struct ClickScore {
    float minPro, maxPro; // the percentage of the call's time that is left: above the one, up to the other
    int minScore, maxScore;
    int propPro;
    EOperationGrade grade;
};
/// The last row matches no time; it is for recent calls.
inline constexpr std::array<ClickScore, 4> ClickSucceedScoreData{{
    {50, 100, 180, 180, 75, EOperationGrade::Exellent},
    {25, 50, 150, 160, 50, EOperationGrade::Fast},
    {0, 25, 140, 150, 25, EOperationGrade::Slow},
    {0, 0, 120, 120, 15, EOperationGrade::None},
}};

struct PropChance {
    EBuffType type;
    int from, below; // of a roll from 0 to 99
};
inline constexpr PropChance propProbability[] = {
    {EBuffType::ScoreDouble, 0, 10},
    {EBuffType::G, 10, 45},
    {EBuffType::Diamond, 45, 100},
};

/// Seconds, for every type of prop.
inline constexpr float propDuration = 10;

} // namespace BINGGOGAME::BingGoConfig
