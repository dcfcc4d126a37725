/*
 * Declares the link between the platform's load, start and settle calls and the two board scenes.
 * The base class holds the shared flow and reaches the scene through Manager, which each subclass
 * answers with its own. The subclasses otherwise supply mainly a scene path and a game ID, and
 * open the protected score report to outside callers.
 */
#pragma once

#include "BrenkoGameSDK/Contract/Adapter.h"
#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Scene/Routine.h"
#include "Games/PVE/BlockPuzzle/Rules/Rules.h"

namespace BlockPuzzle {

class BlockPuzzleMgr;

/// How the platform loads, times and ends a game on either board.
class BlockPuzzleCtr : public BrenkoGameSDK::StandaloneGame {
public:
    /// Null for a mode that the platform does not offer.
    static BlockPuzzleCtr* Of(GameMode mode);

    void OnLoad(const BrenkoGameSDK::GameData& data) override;
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    void OnSettle() override;

    /// Reports the final score, once a game.
    void GameComplete();

    int GameTime = 0; // seconds

protected:
    explicit BlockPuzzleCtr(std::string_view scene) : scenecPath(scene) {}
    void ReportRunningScore() const;

private:
    // Asked for at each use and not stored, since loading a scene replaces its manager.
    virtual BlockPuzzleMgr& Manager() const = 0;
    void OnSceneLoaded();
    Engine::Routine RunUpdate(int seconds);

    // Only a view, so the constructor needs text that outlives the controller, such as a literal.
    const std::string_view scenecPath;
    BrenkoGameSDK::GameData gameData;
    // Set by OnSettle and cleared by OnStart. It ends the countdown loop and does not suspend it.
    bool m_IsPause = false;
    bool m_SceneIsLoaded = false;
    bool m_StartIsWaiting = false; // for the scene
};

class BlockPuzzle_ClassicCtr final : public BlockPuzzleCtr, public BrenkoGameSDK::Adapter<BlockPuzzle_ClassicCtr> {
public:
    BlockPuzzle_ClassicCtr() : BlockPuzzleCtr("Assets/Games/PVE/Block Puzzle/BlockPuzzle_Classic/BlockPuzzle_Classic")
    {}

    std::string_view GameID() const override { return "CLASSIC_BLOCK_PUZZLE"; }
    void OnStart(const BrenkoGameSDK::GameData& data) override;
    void RunUpdateScore() const { ReportRunningScore(); }

private:
    BlockPuzzleMgr& Manager() const override;
};

class BlockPuzzle_HEXACtr final : public BlockPuzzleCtr, public BrenkoGameSDK::Adapter<BlockPuzzle_HEXACtr> {
public:
    BlockPuzzle_HEXACtr() : BlockPuzzleCtr("Assets/Games/PVE/Block Puzzle/BlockPuzzle_HEXA/BlockPuzzle_HEXA") {}

    std::string_view GameID() const override { return "HEXAGON_BLOCK_PUZZLE"; }
    void RunUpdateHexaScore() const { ReportRunningScore(); }
    void OnState() {}

private:
    BlockPuzzleMgr& Manager() const override;
};

} // namespace BlockPuzzle
