#pragma once

#include "BrenkoGameSDK/Contract/GameInterfaces.h"
#include "Support/Stage.h"

namespace Testing {

/// Plays the game controller's role for a single-score game, without a server. Link BrenkoGameSDK to use it.
class GameStage : public Stage {
public:
    explicit GameStage(BrenkoGameSDK::IStandaloneGame& game, const Engine::RuntimeOptions& options = {})
        : Stage(options), m_Game(game)
    {}

    ~GameStage() override
    {
        if (m_Loaded)
            m_Game.OnExit();
        // The adapter outlives the test.
        m_Game.OnReadyToComplete(nullptr);
        m_Game.OnExitButton(nullptr);
        m_Game.OnFinish(nullptr);
        m_Game.OpenSettle(nullptr);
        m_Game.OnSendScores(nullptr);
    }

    /// Loads the game as for a match, which tells no time or seed yet, and lets its scene start.
    void Load(int time = 0, int seed = 0)
    {
        m_Game.OnSendScores([this](int score, const std::any&) { scores.push_back(score); });
        m_Game.OnFinish([this](int score) {
            finalScores.push_back(score);
            m_Game.OnSettle();
        });
        m_Game.OpenSettle([this] { ++settleRequests; });
        m_Game.OnReadyToComplete([this] { ++readyReports; });
        m_Game.OnExitButton([this](Action back, Action cancel, int type) { quitRequest = {back, cancel, type}; });
        m_Loaded = true;
        m_Game.OnLoad(Data(time, seed));
        Step(2);
    }

    /// Starts the loaded game, and runs the frames in which a scene that it loads only now starts.
    void Start(int time, int seed = 1)
    {
        m_Game.OnStart(Data(time, seed));
        Step(2);
    }

    void Play(int time, int seed = 1)
    {
        Load(time, seed);
        Start(time, seed);
    }

    // The two buttons of the quit dialog. They throw unless the game has asked for it.
    void ConfirmQuit() { Run(std::exchange(quitRequest, std::nullopt).value().back); }
    void CancelQuit() { Run(std::exchange(quitRequest, std::nullopt).value().cancel); }

    /// Returns to the host. What was recorded stays.
    void Exit()
    {
        m_Loaded = false;
        quitRequest.reset();
        m_Game.OnExit();
        LoadScene("Assets/Brenko_Platform/Scenes/Empty");
    }

    using Action = BrenkoGameSDK::Action;
    struct QuitRequest {
        Action back, cancel;
        int type = 0;
    };

    std::vector<int> scores, finalScores;
    std::optional<QuitRequest> quitRequest; // while the dialog would be open
    int readyReports = 0, settleRequests = 0;

private:
    static BrenkoGameSDK::GameData Data(int time, int seed)
    {
        BrenkoGameSDK::GameData data{.time = time, .seed = seed, .userId = 1};
        data.playerInfos->push_back({.userId = data.userId, .name = "Tester"});
        return data;
    }

    static void Run(const Action& action)
    {
        if (action)
            action();
    }

    BrenkoGameSDK::IStandaloneGame& m_Game;
    bool m_Loaded = false;
};

} // namespace Testing
