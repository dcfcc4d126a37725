#pragma once

namespace KillVirus {

/// A member's text is also the name of that kind's template and pool. No kind has the value 0.
enum class VirusName {
    NormalVirus = 1,
    FastVirus,
    CureVirus,
    CollisionVirus,
    SlowDownVirus,
    RegenerativeVirus,
    SwallowVirus,
    ExplosiveVirus,
    AdsorptionVirus,
    TrackingVirus,
    ExpansionVirus,
    ThreePointsVirus,
    LaunchVirus,
    VampireVirus,
    DefendingVirus,
    DartVirus,
};

/// The band of a virus's health, and so its colour. `Level0` is the strongest.
enum class ColorLevel { Level0, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8 };
inline constexpr int kColorLevels = 9;

/// The size of a virus. It divides into viruses of the level below; `Level5` is a boss.
enum class SplitLevel { Level1, Level2, Level3, Level4, Level5 };

/// One level down, but not below `Level1`.
constexpr SplitLevel Smaller(SplitLevel split)
{
    return split == SplitLevel::Level1 ? split : static_cast<SplitLevel>(static_cast<int>(split) - 1);
}

/// The folders of the kinds' pictures, by name.
enum class VirusEnum {
    再生病毒, // regenerative
    减速病毒, // slow-down
    发射病毒, // launch
    吞噬病毒, // swallow
    吸血病毒, // vampire
    吸附病毒, // adsorption
    快速病毒, // fast
    普通病毒, // normal
    治愈病毒, // cure
    爆炸病毒, // explosive
    碰撞病毒, // collision
    膨胀病毒, // expansion
    追踪病毒, // tracking
    防御病毒, // defending
    飞镖病毒, // dart
};

/// The pickups. A member's text is the key of its timer and, followed by "Prop", the name of its template.
enum class VirusPropEnum {
    Active,
    Big,
    CallFriend,
    LimitMove,
    ReinforceShootSpeed,
    ReinforceShootPower,
    ShootCoin,
    Weaken,
    ShootRepulse,
};

enum class DifficultLevel { Simple, General, Difficult };

} // namespace KillVirus
