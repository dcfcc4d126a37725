#pragma once

#include "Games/PVE/BlockPuzzle/Rules/Rules.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

class GamePlay;

/// Opens a scene's play screen in its mode, shows the countdown on it, and tidies up at the end.
class BlockPuzzleMgr : public Engine::Component {
public:
    void StartGame();
    /// 0 while there is no play screen.
    static int GetScore();
    void SetTime(const std::string& time);
    void GameOver();

protected:
    BlockPuzzleMgr(const char* screen, GameMode mode) : m_Screen(screen), m_Mode(mode) {}

private:
    const char* m_Screen;
    GameMode m_Mode;
    Engine::Ref<GamePlay> m_GamePlay;
};

class BlockPuzzle_ClassicMgr final : public BlockPuzzleMgr, public Singleton<BlockPuzzle_ClassicMgr> {
public:
    BlockPuzzle_ClassicMgr() : BlockPuzzleMgr("GamePlay", GameMode::classic) {}
};

class BlockPuzzle_HEXAMgr final : public BlockPuzzleMgr, public Singleton<BlockPuzzle_HEXAMgr> {
public:
    BlockPuzzle_HEXAMgr() : BlockPuzzleMgr("GamePlay_hex", GameMode::hexa) {}
};

} // namespace BlockPuzzle
