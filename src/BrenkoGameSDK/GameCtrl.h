#pragma once

#include "BrenkoGameSDK/Contract/GameInterfaces.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Routine.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace protocol {
class PlayerBaseDTO;
class PlayerExitResp;
class PractiseGameOverResp;
class PuzzleWorldSyncMsgResp;
class PvpGameOverResp;
class PvpGameStartResp;
} // namespace protocol

namespace BrenkoGameSDK {

class ExchangePlatform;
class UIForfeitMatch;

/// Keeps the registry of games, and drives the one game of a flow from its load to its result.
class GameCtrl {
public:
    /// Replaces an earlier game of that ID. The game is not owned, and must last for as long as it can be asked for.
    static void AddGame(std::string_view gameId, ISmallGameBehaviour* game);

    explicit GameCtrl(ExchangePlatform& platform);

    /// One of `GameTypes`: that of the last game that was loaded.
    int GetGameType() const { return m_GameType; }
    bool HasGame() const { return m_CurRunGame != nullptr; }

    /// Loads the game, and starts it a second later. Answers whether the game was loaded.
    bool LoadForPractice(uint8_t type, const std::string& gameId, int time);
    /// Loads a matched or room game, which the server will start. Answers whether the game was loaded.
    bool LoadData(int64_t uid, uint8_t type, const std::string& gameNo,
                  std::span<const protocol::PlayerBaseDTO> players);
    /// Tells the host that the loaded game was entered, once the scene that it asked for is in. A game that fails
    /// before then is never told of.
    void TellOfEntry(const std::string& event);
    /// The callbacks that the game was given do nothing from here on.
    void OnGameEnd();

    // The server's messages.
    void GameStart(const protocol::PvpGameStartResp& data);
    void GameOver(const protocol::PlayerExitResp& data);
    void PracticeGameResult(const protocol::PractiseGameOverResp& data);
    void GameResult(const protocol::PvpGameOverResp& data);
    void PuzzleGet(const protocol::PuzzleWorldSyncMsgResp& data);
    void FootBallGameStart(const protocol::HeadBallSyncRoomInfoResp& data);
    void SyncPosition(const protocol::HeadBallSyncPosResp& data);
    void SyncAction(const protocol::HeadBallSyncActionResp& data);
    void SyncScore(const protocol::HeadBallSyncScoreResp& data);
    void UpdateGameTime(const protocol::HeadBallSyncTimeResp& data);

    /// When the running game was started, in the engine's real seconds.
    double StartTime;
    Engine::LifeRef<UIForfeitMatch> CurrentForfeitMatch;

private:
    static std::map<std::string, ISmallGameBehaviour*>& SmallGameDictionary();

    /// Whether the game was loaded.
    bool OnGameLoad(uint8_t type, const std::string& gameNo, const GameData& data);
    void AddEvent(uint8_t type);
    Engine::Routine StartPractice();
    /// Tells the host of a start that the game has taken, once its scene is in.
    void TellOfStart(const std::string& type, const std::string& event);
    /// Now, or once the scene that is being loaded is in; never if the game ends first.
    void OnceTheSceneIsIn(std::function<void()> tell);
    void SendStartDots(const std::string& type, const std::string& event);
    /// Whether the game has started.
    bool OnGameStart(const GameData& data);
    /// Ends a game that could not be loaded or started, and its scene, and tells the player. The next start of the
    /// host is taken.
    void FailGame(std::string_view what);

    // What the game calls back.
    void SynchronousScores(int score, const std::any& other);
    void OnGameFinsh(int score);
    void OnSendRound(const std::string& data);
    void OnSendHandle(const std::string& data);
    void OnGameOver(const std::string& data);
    void ShowExitGameTip(Action back, Action cancel, int type);

    void PuzzleSend(int type, const std::string& text);
    void CloseExitGameTip();
    bool IsOurSettlement(const std::string& roomNo) const;

    template <class... Args>
    std::function<void(Args...)> WhilePlaying(void (GameCtrl::*operation)(Args...));
    /// The running game, or null and an error in the log unless it is such a game.
    template <class Interface>
    Interface* Running() const;
    /// Whether the game took it without throwing.
    template <class Interface, class Parameter, class Data>
    bool Tell(void (Interface::*operation)(Parameter), const Data& data);

    ExchangePlatform& m_Platform;
    ISmallGameBehaviour* m_CurRunGame = nullptr;
    int m_GameType = 0;
    GameData m_CurrentData;
    bool m_IsStarted = false; // since the last load
    bool m_IsSettled = false; // the final result of the last load has arrived
    Engine::Lifetime m_Play;
    Engine::RoutineHandle m_PracticeStart;
    Engine::Subscription m_SceneFailure, m_SceneIn;
    std::vector<std::function<void()>> m_TellsOnSceneIn; // in their order
};

} // namespace BrenkoGameSDK
