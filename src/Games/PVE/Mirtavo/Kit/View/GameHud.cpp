/*
 * Keeps the displays around the board in step with the round. Show must come before any score,
 * since it sets the top score by which the bar and the stars are measured, and makes a slot for
 * each wanted candy. The score is held twice: the true one changes at once and decides Stars,
 * while the shown one rolls after it. A collected candy goes to the slot of its kind, which counts
 * it only when its flying copy lands.
 */
#include "Games/PVE/Mirtavo/Kit/View/GameHud.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Instantiate.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Engine;

namespace Mirtavo {
namespace {

constexpr int kFewMoves = 5;
constexpr int kFewSeconds = 10;

void Bump(const Component& part)
{
    // Ends a bump still under way, so that two tweens do not pull at one scale.
    KillTweens(part);
    Scale(part, 1, 0.25f).From(Vec3(1.25f));
}

} // namespace

void GoalSlot::Bind(Fields& fields)
{
    fields("icon", m_Icon);
    fields("count", m_Count);
    fields("done", m_Done);
    fields("flightLayer", m_FlightLayer);
    fields("countSound", m_CountSound);
    fields("doneSound", m_DoneSound);
}

void GoalSlot::Show(Candy kind, int count)
{
    m_Icon->SetKind(kind);
    m_Left = count;
    m_Count->text = std::to_string(count);
}

// Weighs the candies in the air against those still wanted, so a surplus candy is ignored and the
// count never falls below zero. With 2 left and 2 flying, a third gets no copy.
void GoalSlot::Collect(const CandyView& candy)
{
    if (m_Flying == m_Left)
        return;
    // Each copy already in the air adds 0.05 seconds, so the fourth takes 0.65 and candies popped
    // together land apart.
    const float seconds = 0.5f + 0.05f * static_cast<float>(m_Flying++);
    SceneObject& copy = Instantiate(candy.Object(), *m_FlightLayer);
    copy.SetPosition(candy.Object().Position());
    const Vec3 goal = m_FlightLayer->ToLocal(m_Icon->Object().Position());
    Scale(copy, 0.75f, seconds);
    // Different easings for x and y bend the flight into a curve.
    MoveLocalX(copy, goal.x, seconds).Ease(Ease::InOutSine);
    MoveLocalY(copy, goal.y, seconds).Ease(Ease::InBack).OnComplete([this, &copy] {
        Destroy(copy);
        CountOne();
    });
}

// Both counts drop together, so a landing does not change how many further candies the slot will
// take.
void GoalSlot::CountOne()
{
    --m_Flying;
    m_Count->text = std::to_string(--m_Left);
    m_Count->Object().SetActive(m_Left > 0);
    m_Done->SetActive(m_Left == 0);
    Audio::PlayOneShot(m_Left > 0 ? m_CountSound : m_DoneSound);
    Bump(m_Icon);
}

void GameHud::StarMark::Bind(Fields& fields)
{
    fields("share", share);
    fields("lit", lit);
}

void GameHud::Bind(Fields& fields)
{
    fields("level", m_Level);
    fields("score", m_Score);
    fields("moves", m_Moves);
    fields("banner", m_Banner);
    fields("progress", m_Progress);
    fields("clockAlarm", m_ClockAlarm);
    fields("goalRow", m_GoalRow);
    fields("goalSlot", m_GoalSlot);
    fields("stars", m_Stars);
    fields("praise", m_Praise);
    fields("tickSound", m_TickSound);
    fields("bannerSound", m_BannerSound);
    fields("fewMovesColor", m_FewMovesColor);
}

void GameHud::Show(const Level& level)
{
    m_Level->text = fmt::format("Level {}", level.number);
    m_TopScore = static_cast<float>(level.topScore);
    ShowMoves(level.moves);
    for (int kind = 0; kind < kCandyKinds; ++kind) {
        const auto candy = static_cast<Candy>(kind);
        if (level.goals[candy] == 0)
            continue;
        auto& slot = Instantiate(*m_GoalSlot, *m_GoalRow).Get<GoalSlot>();
        slot.Show(candy, level.goals[candy]);
        slot.Object().SetActive(true);
        m_Goals[candy] = slot;
    }
}

void GameHud::ShowScore(int score)
{
    m_TrueScore = static_cast<float>(score);
    // Stops the old roll, so that only one writes the shown score. The new one goes on from
    // wherever the old one stood.
    m_Rolling.Kill();
    m_Rolling = Animate(*this, m_ShownScore, m_TrueScore, 0.4f, [this](float shown) { RollScore(shown); });
    Bump(m_Score);
}

void GameHud::RollScore(float score)
{
    m_ShownScore = score;
    m_Score->text = std::to_string(std::lround(score));
    m_Progress->fill = std::min(score / m_TopScore, 1.0f);
    for (const StarMark& star : m_Stars)
        star.lit->SetActive(score >= star.share * m_TopScore);
}

int GameHud::Stars() const
{
    const auto isReached = [this](const StarMark& star) { return m_TrueScore >= star.share * m_TopScore; };
    return static_cast<int>(std::count_if(m_Stars.begin(), m_Stars.end(), isReached));
}

void GameHud::ShowMoves(int moves)
{
    m_Moves->text = std::to_string(moves);
    if (moves <= kFewMoves)
        m_Moves->color = m_FewMovesColor;
    Bump(m_Moves);
}

void GameHud::Collect(const CandyView& candy)
{
    if (const auto goal = m_Goals.find(candy.Kind()); goal != m_Goals.end())
        goal->second->Collect(candy);
}

void GameHud::WarnOfTime(int secondsLeft)
{
    if (secondsLeft > kFewSeconds)
        return;
    m_ClockAlarm->Play();
    Audio::PlayOneShot(m_TickSound);
}

void GameHud::Announce(std::string text)
{
    m_Banner->text = std::move(text);
    m_Banner->Object().SetActive(false); // its animation starts with each activation
    m_Banner->Object().SetActive(true);
    Audio::PlayOneShot(m_BannerSound);
}

void GameHud::Praise(int waves)
{
    // One wave takes the first entry; with 3 entries, 5 waves take index 2, the last. Zero waves
    // or an empty list would wrap the index, and at would throw. An empty word means that nothing
    // is announced.
    const std::string& word = m_Praise.at(std::min<size_t>(waves, m_Praise.size()) - 1);
    if (!word.empty())
        Announce(word);
}

} // namespace Mirtavo
