#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

namespace KillVirus {

struct VirusGameData {
    constexpr VirusGameData(int level, int coin) : CurLevelCoin(coin), Level(level) {}

    int TotalCoin = 0;
    int CurLevelCoin;
    int Level;
};

/// The numbers of the present play. The level coin is its score.
class VirusGameDataAdapter {
public:
    /// Begins a level. Only the level coin carries over.
    static void Load(int level)
    {
        _gameData = VirusGameData(level, _gameData.CurLevelCoin);
        CurDifficultLevel = DifficultLevel::General;
    }

    static int GetLevel() { return _gameData.Level; }
    static void AddLevel() { ++_gameData.Level; }

    static int GetCurLevelCoin() { return _gameData.CurLevelCoin; }
    static void AddLevelCoin(int value) { _gameData.CurLevelCoin += value; }
    static void ResetLevelCoin() { _gameData.CurLevelCoin = 0; }

    static int GetTotalCoin() { return _gameData.TotalCoin; }
    static void AddTotalCoin(int value) { _gameData.TotalCoin += value; }
    static void MinusTotalCoin(int value) { _gameData.TotalCoin -= value; }

    static inline DifficultLevel CurDifficultLevel = DifficultLevel::General;

private:
    static inline VirusGameData _gameData{1, 0};
};

} // namespace KillVirus
