#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"
#include "Games/PVE/Mirtavo/Kit/View/CandyView.h"

#include <map>

namespace Mirtavo {

/// One goal: its candy, and how many of them are still wanted.
class GoalSlot final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Show(Candy kind, int count);
    /// Has a copy of the candy fly here, if one more is wanted.
    void Collect(const CandyView& candy);

private:
    void CountOne();

    Engine::Ref<CandyView> m_Icon;
    Engine::Ref<Engine::Text> m_Count;
    Engine::Ref<Engine::SceneObject> m_Done, m_FlightLayer;
    Engine::AudioClipPtr m_CountSound, m_DoneSound;
    int m_Left = 0;
    int m_Flying = 0;
};

/// Everything around the board: the score and its bar, the goals, the moves and the announcements.
class GameHud final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Show(const Level& level);
    void ShowScore(int score);
    void ShowMoves(int moves);
    void Collect(const CandyView& candy);
    void WarnOfTime(int secondsLeft);
    void Announce(std::string text);
    /// Has a word for a move of that many waves, if they are enough.
    void Praise(int waves);

    /// How many of the bar's stars the score has reached.
    int Stars() const;

private:
    struct StarMark {
        void Bind(Engine::Fields& fields);

        float share = 1; // of the level's top score
        Engine::Ref<Engine::SceneObject> lit;
    };

    void RollScore(float score);

    Engine::Ref<Engine::Text> m_Level, m_Score, m_Moves, m_Banner;
    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::Timeline> m_ClockAlarm;
    Engine::Ref<Engine::SceneObject> m_GoalRow, m_GoalSlot;
    std::vector<StarMark> m_Stars;
    std::vector<std::string> m_Praise; // by the number of waves; the last serves for all beyond
    Engine::AudioClipPtr m_TickSound, m_BannerSound;
    Engine::Color m_FewMovesColor;

    std::map<Candy, Engine::Ref<GoalSlot>> m_Goals;
    float m_TopScore = 1, m_TrueScore = 0, m_ShownScore = 0;
    Engine::Tween m_Rolling;
};

} // namespace Mirtavo
