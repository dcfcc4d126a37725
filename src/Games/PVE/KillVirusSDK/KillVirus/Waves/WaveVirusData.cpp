/*
 * Turns a level number into a shuffled list of viruses, cuts it into two waves with the boss near
 * the end, and counts the bodies that will come of it. Loading by level fills the static plan step
 * by step, each step reading what an earlier one left: the boss name shapes the list of kinds,
 * that list sizes the name roll, and the planned counts and both rolls feed the items. The other
 * `Load` takes a ready list and does just the splitting and counting.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/WaveVirusData.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

#include <algorithm>
#include <array>

namespace KillVirus {

namespace {

constexpr int kLastPlannedLevel = 9;

/// Beyond the planned levels there are more viruses of each size than a play has time for.
int CountAt(int level, int planned)
{
    constexpr int kEndless = 999;
    return level >= 1 && level <= kLastPlannedLevel ? planned : kEndless;
}

/// The kinds appear in the order of their values, up to this one.
VirusName NewestKindAt(int level)
{
    if (level <= 2)
        return VirusName::FastVirus;
    if (level <= 4)
        return VirusName::CollisionVirus;
    return level <= 8 ? VirusName::ThreePointsVirus : VirusName::DartVirus;
}

std::array<int, kColorLevels> ColorWeightsAt(int level)
{
    if (level <= 2)
        return {0, 0, 0, 0, 0, 20, 30, 40, 100};
    if (level <= 5)
        return {10, 10, 10, 10, 10, 30, 60, 60, 80};
    std::array weights{20, 20, 20, 20, 20, 30, 50, 50, 80};
    if (level >= 9) {
        // The same amount on each weight evens out the odds as levels rise: at level 9 it is 45,
        // so 20 and 80 become 65 and 125.
        for (int& weight : weights)
            weight += 5 * level;
    }
    return weights;
}

} // namespace

int WaveVirusDataAdapter::Load(int level)
{
    // Assigning a fresh value also empties the waves and counts of the previous level.
    _data = {.HasBoss = level != 1};
    _curBossName = GetBossVirusName(level);
    FillCache(level);
    FillVirusNames(level);
    FillNameRoll();
    FillColorRoll(level);

    Wave items = FillData();
    // `FillData` lists the viruses grouped by size, so without this shuffle the split would sort
    // the waves by size. It comes before the boss is added, whose place must stay fixed.
    VirusTool::Reshuffle(items);
    std::optional<WaveVirusItem> boss;
    if (_data.HasBoss)
        boss = {_curBossName, SplitLevel::Level5, ColorLevel::Level0};
    return Load(std::move(items), boss);
}

int WaveVirusDataAdapter::Load(Wave items, const std::optional<WaveVirusItem>& boss)
{
    _data.HasBoss = boss.has_value();
    WaveIndex = 0;
    IsNextWave = true;
    _data.Data = SplitWaves(std::move(items), boss);

    // Descendants count too, so the sum is usually larger than the number of planned viruses.
    int bodies = 0;
    for (const Wave& wave : _data.Data) {
        for (const WaveVirusItem& item : wave)
            bodies += VirusTool::GetChildSplit(item.SplitLevel, item.VirusName);
    }
    return bodies;
}

std::vector<Wave> WaveVirusDataAdapter::SplitWaves(Wave items, const std::optional<WaveVirusItem>& boss)
{
    // The boss is not counted here, so it lands in the second wave. Level 2 plans 18 + 6 + 3 + 1 =
    // 28 viruses: 28 * 4 / 5 is 22, less one gives 21 for the first wave, and the other 7 and the
    // boss form the second. The lower limit of 1 keeps the unsigned size from wrapping below zero
    // on an empty list.
    const auto firstWave = static_cast<ptrdiff_t>(std::max<size_t>(items.size() * 4 / 5, 1) - 1);
    if (boss)
        items.insert(items.empty() ? items.end() : items.end() - 1, *boss);
    return {Wave(items.begin(), items.begin() + firstWave), Wave(items.begin() + firstWave, items.end())};
}

int WaveVirusDataAdapter::GetSplitLevel1(int level)
{
    return CountAt(level, level == 1 ? 12 : 8 * level + 2);
}

int WaveVirusDataAdapter::GetSplitLevel2(int level)
{
    return CountAt(level, 4 * level - 2);
}

int WaveVirusDataAdapter::GetSplitLevel3(int level)
{
    return CountAt(level, 2 * level - 1);
}

int WaveVirusDataAdapter::GetSplitLevel4(int level)
{
    return CountAt(level, level - 1);
}

VirusName WaveVirusDataAdapter::GetBossVirusName(int level)
{
    using enum VirusName;
    switch (level) {
    case 1: return FastVirus;
    case 2: return CureVirus;
    case 3: return CollisionVirus;
    case 4: return SlowDownVirus;
    case 5: return RegenerativeVirus;
    case 6: return SwallowVirus;
    case 7: return ExplosiveVirus;
    case 8: return AdsorptionVirus;
    case 9: return TrackingVirus;
    case 45: return ExpansionVirus;
    case 50: return ThreePointsVirus;
    case 55: return LaunchVirus;
    case 60: return VampireVirus;
    case 65: return DefendingVirus;
    case 70: return _lastBossName.emplace(DartVirus);
    }
    // This draw and level 70 are remembered in `_lastBossName`; the other fixed levels leave it as
    // it was.
    const int drawn = Engine::Random::Int(static_cast<int>(FastVirus), static_cast<int>(DartVirus) + 1);
    return _lastBossName.emplace(static_cast<VirusName>(drawn));
}

void WaveVirusDataAdapter::FillCache(int level)
{
    _data.Cache = {{SplitLevel::Level1, GetSplitLevel1(level)},
                   {SplitLevel::Level2, GetSplitLevel2(level)},
                   {SplitLevel::Level3, GetSplitLevel3(level)},
                   {SplitLevel::Level4, GetSplitLevel4(level)}};
}

void WaveVirusDataAdapter::FillVirusNames(int level)
{
    const VirusName newest = NewestKindAt(level);
    _virusNames.clear();
    for (int value = static_cast<int>(VirusName::NormalVirus); value <= static_cast<int>(newest); ++value)
        _virusNames.push_back(static_cast<VirusName>(value));
    if (newest != VirusName::DartVirus)
        return;

    // From level 9 on the list is adjusted for bosses. The remembered kind is erased before it is
    // pushed, so it stands in the list once, and at the end, where `FillNameRoll` gives it the
    // high weight.
    std::erase(_virusNames, _curBossName);
    if (_lastBossName) {
        std::erase(_virusNames, *_lastBossName);
        _virusNames.push_back(*_lastBossName);
    }
}

void WaveVirusDataAdapter::FillNameRoll()
{
    constexpr float kFirstAndLast = 20, kOthers = 5;
    _nameRoll = Tool::ChanceRoll(false);
    // Entries are added in the order of `_virusNames`, because `FillData` uses the rolled index to
    // look up the name. Five kinds get the weights 20, 5, 5, 5 and 20.
    for (size_t i = 0; i < _virusNames.size(); ++i)
        _nameRoll.Add(i == 0 || i + 1 == _virusNames.size() ? kFirstAndLast : kOthers);
}

void WaveVirusDataAdapter::FillColorRoll(int level)
{
    _colorRoll = Tool::ChanceRoll(false);
    for (const int weight : ColorWeightsAt(level))
        _colorRoll.Add(weight);
}

Wave WaveVirusDataAdapter::FillData()
{
    Wave items;
    for (const auto& [split, count] : _data.Cache) {
        for (int i = 0; i < count; ++i)
            items.push_back({_virusNames.at(_nameRoll.Roll()), split, static_cast<ColorLevel>(_colorRoll.Roll())});
    }
    return items;
}

} // namespace KillVirus
