/*
 * Binds the authored spawn table and draws levels from it by weight. A draw takes a random number
 * up to a group's ProbabilitySum, and LevelAt finds the entry it falls on. Get has to select the
 * group first, because GetNum looks only at CurrentGroup.
 */
#include "Games/PVE/ShuiGuoHeCheng/ProbabilityConfig.h"

#include "Engine/Content/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Synthetic2048 {

using namespace Engine;

void LvProbability::Bind(Fields& fields)
{
    fields("lv", lv);
    fields("probability", probability);
}

void FirstProbabilityGroup::Bind(Fields& fields)
{
    fields("ProbabilitySum", ProbabilitySum);
    fields("Group", Group);
}

int FirstProbabilityGroup::LevelAt(int num) const
{
    constexpr size_t kMostEntries = 12;
    int left = num;
    for (const LvProbability& entry : std::span(Group).first(std::min(Group.size(), kMostEntries))) {
        // With weights 5, 3 and 2, num 6 is not below 5 and leaves 1, which is below 3: the second
        // entry wins.
        if (left < entry.probability)
            return entry.lv;
        left -= entry.probability;
    }
    Log::Error("??? num == {}", num);
    return 0;
}

void ProbabilityGroup::Bind(Fields& fields)
{
    fields("lv", lv);
    FirstProbabilityGroup::Bind(fields);
}

void ProbabilityConfig::Bind(Fields& fields)
{
    fields("FirstProbility", FirstProbility);
    fields("BallProbility", BallProbility);
}

int ProbabilityConfig::Get(int lv)
{
    // Without a group for lv the sum is 0, and the number is looked up in the group selected
    // before.
    return GetNum(Random::Int(0, GetBall(lv).ProbabilitySum));
}

int ProbabilityConfig::GetFirst() const
{
    return GetFirstNum(Random::Int(0, FirstProbility.ProbabilitySum));
}

ProbabilityGroup ProbabilityConfig::GetBall(int lv)
{
    for (const ProbabilityGroup& group : BallProbility) {
        if (group.lv == lv)
            return CurrentGroup = group;
    }
    return {};
}

} // namespace Synthetic2048
