#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace Synthetic2048 {

struct LvProbability {
    void Bind(Engine::Fields& fields);

    int lv = 0;
    int probability = 0; // a weight
};

struct FirstProbabilityGroup {
    void Bind(Engine::Fields& fields);
    /// The level that a drawn number falls on. One that passes every entry is an error in the log, and level 0.
    int LevelAt(int num) const;

    int ProbabilitySum = 0; // authored; meant to be the sum of the weights
    std::vector<LvProbability> Group;
};

struct ProbabilityGroup : FirstProbabilityGroup {
    void Bind(Engine::Fields& fields);

    int lv = 0; // it applies while this is the highest level reached
};

/// The spawn table: which fruit comes next. The choice widens as the player makes larger fruit.
struct ProbabilityConfig {
    void Bind(Engine::Fields& fields);

    /// Draws the next fruit's level, given the highest level reached.
    int Get(int lv);
    int GetFirst() const;
    /// Selects the group of that level. Without one, it answers an empty group and the selection stays.
    ProbabilityGroup GetBall(int lv);
    int GetNum(int num) const { return CurrentGroup.LevelAt(num); }
    int GetFirstNum(int num) const { return FirstProbility.LevelAt(num); }

    FirstProbabilityGroup FirstProbility;
    std::vector<ProbabilityGroup> BallProbility;
    ProbabilityGroup CurrentGroup;
};

} // namespace Synthetic2048
