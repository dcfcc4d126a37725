/*
 * Holds the numbers that the shooter plays by, with the draws and formulas made from them: edges,
 * healths, colours, family sizes, coins and pickups. The functions keep no state of their own.
 * Drawing a health and finding its colour use the same growth and band tables, so a change to
 * either table shifts both.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

#include "Engine/Core/Names.h"
#include "Engine/UI/Canvas.h"
#include "Tool/ChanceRoll.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace KillVirus::VirusTool {

using namespace Engine;

namespace {

/// How fast each kind's health grows with the level, from `NormalVirus` on.
constexpr std::array kGrowth{10, 4, 4, 5, 3, 2, 6, 10, 10, 10, 10, 8, 10, 5, 6, 8};

/// In per cent of a kind's total: colour level n lies between the limits n and n + 1.
constexpr std::array<int, kColorLevels + 1> kBandLimits{100, 50, 40, 35, 30, 25, 20, 15, 5, 1};

constexpr std::array kScales{0.5f, 0.7f, 0.85f, 1.1f, 2.0f};

template <class T, size_t N, class Enum>
std::optional<T> Row(const std::array<T, N>& table, Enum key, size_t firstKey = 0)
{
    // A key below `firstKey` wraps to a huge unsigned index and so fails the same test as one past
    // the end.
    const size_t index = static_cast<size_t>(key) - firstKey;
    return index < N ? std::optional(table[index]) : std::nullopt;
}

std::optional<int> GrowthOf(VirusName kind)
{
    return Row(kGrowth, kind, static_cast<size_t>(VirusName::NormalVirus));
}

} // namespace

Edge BounceOffEdges(Vec3& position, Vec3& direction, float radius)
{
    if (position.x - radius < LeftX || position.x + radius >= RightX) {
        const bool isLeft = position.x - radius < LeftX;
        position.x = isLeft ? LeftX + radius : RightX - radius;
        // Setting the sign, not flipping it, keeps a virus that already heads inwards from being
        // turned out again.
        direction.x = std::copysign(direction.x, isLeft ? 1.0f : -1.0f);
        return Edge::Side;
    }
    // A virus that comes down from above the top passes, so spawned and returning ones can enter.
    if (position.y + radius > TopY && direction.y > 0) {
        position.y = TopY - radius;
        direction.y = -direction.y;
        return Edge::Top;
    }
    return Edge::None;
}

float GetScaleByLevel(SplitLevel split)
{
    return Row(kScales, split).value_or(1);
}

int GetVirusHealthByColorLevel(VirusName kind, int level, ColorLevel color)
{
    const auto growth = GrowthOf(kind);
    const auto band = static_cast<size_t>(color);
    if (!growth || band >= kColorLevels)
        return 0;
    // A `NormalVirus` at level 2 has a total of 2 * (130 + 10 * 2) = 300, so `Level1` draws
    // between 40 and 50 per cent of it, 120 to 150.
    const int total = level * (130 + *growth * level);
    return static_cast<int>(Random::Float(total * kBandLimits[band + 1] / 100.0f, total * kBandLimits[band] / 100.0f));
}

ColorLevel GetVirusColorLevel(VirusName kind, int level, float health)
{
    const auto growth = GrowthOf(kind);
    const int total = 100 + growth.value_or(0) * level * level;
    if (!growth || health > total)
        return ColorLevel::Level8;
    // With a total of 140 the first floors are 70 and 56, so a health of 60 is `Level1`. A health
    // below the 5 per cent floor falls through to `Level8`.
    for (int band = 0; band < kColorLevels - 1; ++band) {
        const int floor = total * kBandLimits[band + 1] / 100;
        if (health >= floor)
            return static_cast<ColorLevel>(band);
    }
    return ColorLevel::Level8;
}

ColorLevel GetColorLevel(ColorLevel parent)
{
    struct Options {
        int strongest, weakest;
    };
    constexpr std::array<Options, 8> kByParent{{{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 7}, {7, 8}}};
    const auto options = Row(kByParent, parent);
    // The upper bound of the draw is exclusive, hence the 1: a `Level2` parent gives `Level2` to
    // `Level4`. `Level8` has no row and passes on its own colour.
    return options ? static_cast<ColorLevel>(Random::Int(options->strongest, options->weakest + 1))
                   : ColorLevel::Level8;
}

int GetChildCount(VirusName kind)
{
    return kind == VirusName::ThreePointsVirus ? 3 : 2;
}

int GetChildSplit(SplitLevel split, VirusName kind)
{
    if (split > SplitLevel::Level5)
        return 0;
    int bodies = 0;
    // Each pass sets a new founder above the families counted so far: up to `Level3` that makes 1,
    // 3, 7 with two children each, and 1, 4, 13 with three.
    for (int generation = 0; generation <= static_cast<int>(split); ++generation)
        bodies = 1 + bodies * GetChildCount(kind);
    return bodies;
}

int GetSplit(SplitLevel split, VirusName kind)
{
    return std::max(GetChildSplit(split, kind) - 1, 0);
}

int GetVirusDeathCoin(int level)
{
    return static_cast<int>(std::lrint(Random::Float(0.8f, 1.25f) * level));
}

int GetUpgradeCoin(int level)
{
    constexpr int kCoinsPerLevel = 235;
    return kCoinsPerLevel * level;
}

std::string_view GetPropName(int)
{
    using enum VirusPropEnum;
    // The weights add up to 265, of which 200 stand for no pickup. `ShootRepulse` has no row, so
    // it is never drawn here.
    constexpr std::pair<std::string_view, float> kOdds[] = {
        {kNoProp, 200},
        {NameOf(Active), 10},
        {NameOf(Big), 10},
        {NameOf(CallFriend), 15},
        {NameOf(LimitMove), 10},
        {NameOf(ReinforceShootSpeed), 0},
        {NameOf(ReinforceShootPower), 15},
        {NameOf(ShootCoin), 0},
        {NameOf(Weaken), 5},
    };
    Tool::ChanceRoll roll(false);
    for (const auto& [name, weight] : kOdds)
        roll.Add(weight);
    return kOdds[roll.Roll()].first;
}

int UnlockViceWeapon(int level)
{
    constexpr int kLastWeapon = 8;
    // Level 1 gives 0, level 2 gives 1, and from level 9 on the result stays at 8.
    return std::min(level - 1, kLastWeapon);
}

std::string GetStrByIntger(int value)
{
    if (value <= 1000)
        return std::to_string(value);
    if (value < 1'000'000)
        return fmt::format("{:.1f}K", value / 1e3);
    return fmt::format("{:.1f}M", value / 1e6);
}

std::optional<std::vector<float>> GetRandomAngles(int count, float offset)
{
    if (count * offset > 360)
        return std::nullopt;
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        const float widest = 360.0f / count;
        // With 4 angles and an offset of 30, each step lies between 30 and 90 degrees, so the last
        // angle cannot pass 360.
        angles.push_back(i == 0 ? Random::Float(0, widest) : angles.back() + Random::Float(offset, widest));
    }
    return angles;
}

Vec2 GetBesselPoint(Vec2 start, Vec2 end, Vec2 control, float t)
{
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

Vec2 SceneToUguiPos(const SceneObject& rectangle, Vec3 worldPoint)
{
    return ScreenToLocal(rectangle, Camera::Main().WorldToScreen(worldPoint));
}

} // namespace KillVirus::VirusTool
