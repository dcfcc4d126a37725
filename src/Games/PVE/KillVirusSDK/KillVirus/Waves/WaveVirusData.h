#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"
#include "Tool/ChanceRoll.h"

#include <map>
#include <optional>
#include <vector>

namespace KillVirus {

/// One planned virus.
struct WaveVirusItem {
    KillVirus::VirusName VirusName;
    KillVirus::SplitLevel SplitLevel;
    KillVirus::ColorLevel ColorLevel;
};

using Wave = std::vector<WaveVirusItem>;

struct WaveVirusData {
    std::vector<Wave> Data;
    /// How many viruses of each size are planned, the boss aside.
    std::map<SplitLevel, int> Cache;
    bool HasBoss = false;
};

/// Plans a level as two waves, and holds that plan.
class WaveVirusDataAdapter {
public:
    /// Answers how many bodies the level will produce, all descendants included.
    static int Load(int level);
    /// Plans these viruses, and the boss if there is one, as the level, and answers the same.
    static int Load(Wave items, const std::optional<WaveVirusItem>& boss);
    /// The wave at `WaveIndex`.
    static const Wave& GetWaveVirus() { return _data.Data.at(WaveIndex); }
    static bool IsShowBoss() { return _data.HasBoss; }

    /// Splits a shuffled plan: the first four fifths of it less one come first and the rest second, with the boss,
    /// if there is one, last but one. A plan of fewer than three viruses leaves the first wave empty.
    static std::vector<Wave> SplitWaves(Wave items, const std::optional<WaveVirusItem>& boss);

    static int GetSplitLevel1(int level);
    static int GetSplitLevel2(int level);
    static int GetSplitLevel3(int level);
    static int GetSplitLevel4(int level);

    /// The wave that is spawned next.
    static inline int WaveIndex = 0;
    /// The second wave has yet to be spawned in full.
    static inline bool IsNextWave = false;

private:
    static VirusName GetBossVirusName(int level);
    static void FillCache(int level);
    static void FillVirusNames(int level);
    static void FillNameRoll();
    static void FillColorRoll(int level);
    static Wave FillData();

    static inline WaveVirusData _data;
    static inline Tool::ChanceRoll _nameRoll{false}, _colorRoll{false};
    static inline std::vector<VirusName> _virusNames;     // what `_nameRoll` picks among
    static inline std::optional<VirusName> _lastBossName; // outlives levels and plays
    static inline VirusName _curBossName{};
};

} // namespace KillVirus
