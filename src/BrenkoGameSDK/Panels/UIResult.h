#pragma once

#include "BrenkoGameSDK/Contract/GameData.h"
#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "BrenkoGameSDK/Records/ResultRecords.h"
#include "Engine/Drawing/Graphic.h"
#include "Engine/UI/Button.h"

namespace Engine {
class Timeline;
}

namespace BrenkoGameSDK {

/// The result of a game, or the wait for it. A template needs no element but the two buttons.
class UIResult final : public UIPanel {
public:
    /// Each is also the name of its template.
    enum class ResultType : uint8_t {
        PractiseWin,
        WaitingOpponent,
        FightScore_Win,
        FightScore_Lose,
        FightScore_Draw,
        FightRanking_Win,
        FightRanking_Lose,
        FightRanking_Draw,
        Landscape_Win,
        Landscape_Lose,
        Landscape_Draw,
    };

    enum class CountryType { None, Flag, Medal };

    /// What is empty or negative is left as the template has it.
    struct Data {
        int myScore = 0;
        std::string myNickName;
        Engine::SpritePtr myHead, myCountry;
        CountryType mycountryType = CountryType::None;

        int opScore = 0;
        std::string opNickName;
        Engine::SpritePtr opHead, opCountry;
        CountryType opCountryType = CountryType::None;
        int opState = 0;
        int result = 0;
        int friendStatus = 0; // replaced by the opponent's in the game's data
        std::vector<AwardResult> awardList;
    };

    /// Replaces the result that is open.
    static UIResult& Create(ExchangePlatform& ctrl, ResultType type, Data data, bool isLand, GameData gamedata);
    static inline Engine::LifeRef<UIResult> CurrentResult;

    void Bind(Engine::Fields& fields) override;
    void SetData(ExchangePlatform& ctrl, ResultType type, Data data, bool isLand, GameData gamedata);
    void InitFriedStuta();

    /// The server's answer is not awaited.
    void AddFriend();
    void BackPlatform();
    void GameAgain() {}

    int64_t OpUid = 0;

private:
    struct PlayerView {
        void ShowName(const std::string& nickName, int points) const;
        void ShowPictures(const Engine::SpritePtr& face, const Engine::SpritePtr& emblem, CountryType type) const;

        Engine::Ref<Engine::Image> head, country;
        Engine::Ref<Engine::Text> nick, score;
    };

    void Created() override;

    void ShowView();
    void ShowAwards();
    void ShowFriendState();
    Engine::Routine PauseTimeLine();

    ResultType m_Type = ResultType::PractiseWin;
    Data m_Data;
    GameData m_gamedata;
    bool m_IsLand = false;

    PlayerView m_Me, m_Opponent;
    Engine::Ref<Engine::Text> m_Award, m_AwardBall;
    Engine::Ref<Engine::SceneObject> m_AwardObj, m_AwardBallObj;
    Engine::Ref<Engine::Button> m_Friend_add, m_Back, m_Again;
    Engine::Ref<Engine::Image> m_Friend_ok;
    Engine::Material m_AwakeMat = Engine::Material::Grey; // for the head of an opponent who has left
    Engine::Ref<Engine::Timeline> m_TimeLine;
};

} // namespace BrenkoGameSDK
