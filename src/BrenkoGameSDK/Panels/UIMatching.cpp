/*
 * Runs the search screen from the first wait to the reveal of the opponent, or to the time-out.
 * Tick drives it while m_IsLoading is set: it moves the slider, and it starts Reveal once
 * m_IsMatched is set. SetOpponent sets that flag at once in a match, or through ShowPrizesFirst in
 * a room. TimeOut and Reveal both clear m_IsLoading, so whichever starts first shuts out the
 * other. SetData must run before Started and Tick, since it supplies m_Ctrl, the game's data and
 * the starting state.
 */
#include "BrenkoGameSDK/Panels/UIMatching.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/GameUtils.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

using namespace Engine;

namespace BrenkoGameSDK {

UIMatching& UIMatching::Create(ExchangePlatform& ctrl, Data aData)
{
    auto& panel = Open<UIMatching>(ctrl, "Matching");
    panel.SetData(ctrl, std::move(aData));
    return panel;
}

void UIMatching::Bind(Fields& fields)
{
    UIGamePanel::Bind(fields);
    fields("m_MyName", m_Me.name);
    fields("m_MyIcon", m_Me.head);
    fields("m_MyCountryIcon", m_Me.country);
    fields("m_MyMedIcon", m_Me.medal);
    fields("m_OpName", m_Opponent.name);
    fields("m_OpIcon", m_Opponent.head);
    fields("m_OpCountryIcon", m_Opponent.country);
    fields("m_OpMedIcon", m_Opponent.medal);
    fields("m_MatchingTxt", m_MatchingTxt);
    fields("m_RivalInfoObj", m_RivalInfoObj);
    fields("m_WaitingRivalObj", m_WaitingRivalObj);
    fields("m_TimeOut", m_TimeOut);
    fields("m_VSInfo", m_VSInfo);
    fields("m_VSTimeLine", m_VSTimeLine);
    fields("m_PrizeObj", m_PrizeObj);
    fields("m_CoinObj", m_CoinObj);
    fields("m_BallObj", m_BallObj);
    fields("m_CoinNum", m_CoinNum);
    fields("m_BallNum", m_BallNum);
    fields("m_Return", m_Return);
    fields("m_Slider", m_Slider);
}

void UIMatching::SetData(ExchangePlatform& ctrl, Data aData)
{
    m_Ctrl = &ctrl;
    m_AData = std::move(aData);
    m_IsRoom = m_AData.isRoom;
    CurrentTime = 0;
    m_IsMatched = false;
    m_IsLoading = true;
}

void UIMatching::Started()
{
    ShowGame(m_AData.gameName, m_AData.gameIcon);
    m_Return->onClick.Connect(*this, [this] { CancelMatching(); });
}

void UIMatching::Tick()
{
    if (!m_IsLoading)
        return;

    if (CurrentTime >= TotalTime) {
        m_Ctrl->MatchingCtrl().RunTimeOut(TimeOut(m_Ctrl, *this));
        return;
    }
    CurrentTime += Time::Delta();
    // With the default TotalTime of 100, the slider stands at 0.25 after 25 seconds.
    m_Slider->SetValue(CurrentTime / TotalTime);
    // The exchange clears the flag as it reads it, so one match starts one Reveal.
    if (std::exchange(m_IsMatched, false))
        StartRoutine(Reveal());
}

void UIMatching::CancelMatching()
{
    m_Ctrl->MatchingCtrl().CancelMatching();
}

Routine UIMatching::TimeOut(ExchangePlatform* ctrl, LifeRef<UIMatching> panel)
{
    constexpr double kNoticeSeconds = 0.5;
    // Without this, Tick would start another time-out on the next frame.
    panel->m_IsLoading = false;
    Show(panel->m_TimeOut, true);
    co_await RealSeconds(kNoticeSeconds);
    // The panel may be gone after the wait, so the reference is tested here, while ctrl is a plain
    // pointer that must still be valid.
    if (panel)
        panel->Close();
    ctrl->ReturnPlatform(false);
}

void UIMatching::SetUserData(const std::shared_ptr<UserData>& uData)
{
    ShowPlayer(m_Me, uData);
}

void UIMatching::SetOpponent(const std::shared_ptr<UserData>& data)
{
    m_MatchingTxt->text = "Matched";
    Show(m_RivalInfoObj, true);
    Show(m_Return, false);
    Show(m_WaitingRivalObj, false);
    ShowPlayer(m_Opponent, data);
    if (m_IsRoom)
        StartRoutine(ShowPrizesFirst());
    else
        m_IsMatched = true;
}

void UIMatching::ShowPlayer(const PlayerView& view, const std::shared_ptr<UserData>& player)
{
    const auto download = [&](Image& image, const std::string& url, SpritePtr UserData::*slot) {
        // The callback holds its own shared_ptr, so the profile stays alive until the picture
        // arrives.
        GameUtils::SetSprite(*this, image, url, [player, slot](const SpritePtr& sprite) { (*player).*slot = sprite; });
    };
    view.name->text = player->nickName;
    download(view.head, player->headUrl, &UserData::head);
    // Only one of the two pictures is fetched, and the other slot is left alone. The result views
    // later prefer medalIcon when it is set.
    if (player->medalIconUrl.empty())
        download(view.country, player->countryUrl, &UserData::country);
    else
        download(view.medal, player->medalIconUrl, &UserData::medalIcon);
}

Routine UIMatching::ShowPrizesFirst()
{
    constexpr double kPrizeSeconds = 2;
    // m_IsLoading stays set during this wait, so the slider keeps moving.
    co_await Seconds(kPrizeSeconds);
    m_IsMatched = true;
}

Routine UIMatching::Reveal()
{
    m_IsLoading = false;
    m_Slider->SetValue(1);
    Show(m_VSInfo, false);
    Show(m_VSTimeLine, true);
    m_VSTimeLine->Child(0).Get<Timeline>().Play();
    co_await RealSeconds(SuccessWaitTime);
    // Without a game no start can follow, and the cover behind this panel has no way out.
    if (m_Ctrl->GameCtrl().HasGame())
        Close();
    else
        m_Ctrl->ReturnPlatform(false);
}

void UIMatching::SetAward(const std::vector<AwardResult>& data)
{
    Show(m_MatchingTxt, false);
    for (const Ref<SceneObject>& block : {m_PrizeObj, m_CoinObj, m_BallObj})
        Show(block, false);
    // A template may lack these blocks, and unless it has both, no amount is shown.
    if (!m_CoinObj || !m_BallObj)
        return;

    for (const AwardResult& award : data) {
        // Coins are tested first, so an award that grants both kinds counts as coins. If several
        // awards are of one kind, the last amount replaces the earlier ones.
        const bool isCoin = award.Grants(AwardResult::kCoin);
        if (isCoin || award.Grants(AwardResult::kCupCoin)) {
            (isCoin ? m_CoinNum : m_BallNum)->text = award.amount;
            Show(m_PrizeObj, true);
            Show(isCoin ? m_CoinObj : m_BallObj, true);
        }
    }
}

} // namespace BrenkoGameSDK
