#pragma once

#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "BrenkoGameSDK/Records/ResultRecords.h"
#include "BrenkoGameSDK/Records/UserData.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"

namespace BrenkoGameSDK {

/// Shows the search for an opponent, in a match or a room, and then reveals them.
class UIMatching final : public UIGamePanel {
public:
    struct Data {
        std::string gameName, gameIcon, gameNo;
        bool isRoom = false;
    };

    static UIMatching& Create(ExchangePlatform& ctrl, Data aData);

    void Bind(Engine::Fields& fields) override;
    void SetData(ExchangePlatform& ctrl, Data aData);

    // These two keep the pictures that they download in the profile, for the result panel.
    void SetUserData(const std::shared_ptr<UserData>& uData);
    void SetOpponent(const std::shared_ptr<UserData>& data);
    void SetAward(const std::vector<AwardResult>& data);

    /// The panel stays until the server has agreed.
    void CancelMatching();
    void DestroyMine() { Close(); }

    float CurrentTime = 0;      // game seconds of searching
    float TotalTime = 100;      // after which it gives up
    float SuccessWaitTime = 10; // real seconds that it stays after the reveal, unless the game starts first

private:
    struct PlayerView {
        Engine::Ref<Engine::Text> name;
        Engine::Ref<Engine::Image> head, country, medal;
    };

    void Started() override;
    void Tick() override;

    void ShowPlayer(const PlayerView& view, const std::shared_ptr<UserData>& player);
    /// Runs on the platform, since a game may start in the notice and destroy the panel: the host is told all the same.
    static Engine::Routine TimeOut(ExchangePlatform* ctrl, Engine::LifeRef<UIMatching> panel);
    Engine::Routine ShowPrizesFirst();
    Engine::Routine Reveal();

    Data m_AData;
    bool m_IsLoading = false; // the slider runs towards the time-out
    bool m_IsMatched = false; // the reveal is due
    bool m_IsRoom = false;

    PlayerView m_Me, m_Opponent;
    Engine::Ref<Engine::Text> m_MatchingTxt, m_CoinNum, m_BallNum;
    Engine::Ref<Engine::SceneObject> m_RivalInfoObj, m_WaitingRivalObj, m_TimeOut, m_VSInfo, m_VSTimeLine;
    Engine::Ref<Engine::SceneObject> m_PrizeObj, m_CoinObj, m_BallObj;
    Engine::Ref<Engine::Button> m_Return;
    Engine::Ref<Engine::Slider> m_Slider;
};

} // namespace BrenkoGameSDK
