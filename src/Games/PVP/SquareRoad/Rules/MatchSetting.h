#pragma once

namespace BrenkoGameSDK::Games::SquareRoad {

/// The values travel in checkpoints.
enum class Faction { Home, Away, Count };

constexpr Faction OtherFaction(Faction faction)
{
    return faction == Faction::Home ? Faction::Away : Faction::Home;
}

template <class T>
struct ByFaction {
    T& operator[](Faction faction) { return faction == Faction::Home ? home : away; }
    const T& operator[](Faction faction) const { return faction == Faction::Home ? home : away; }

    T home{}, away{};
};

/// The defaults are those of every match between two devices.
struct MatchSetting {
    bool IsPVP = true; // otherwise both sides play on this device
    int GridFactionYCount = 4;
    int GridFactionXCount = 6;
    int ActionColorCount = 4;
    float RoundSecond = 20;
    int MaxRound = 30;
    int UserHP = 30;
    int RandomSeed = 0;
    bool IsDebug = false;
    Faction PlayerFaction = Faction::Home;
    Faction FirstFaction = Faction::Home;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
