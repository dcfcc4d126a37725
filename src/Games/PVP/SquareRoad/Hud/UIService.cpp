/*
 * Builds the HUD from its prefab and passes the match's values on to two panels. Each panel is
 * tied to a side once, in the constructor, so the later updates need not ask which player is
 * local. Round, HP and clock change only when their methods are called, while the round's
 * countdown is read again in each OnUpdate.
 */
#include "Games/PVP/SquareRoad/Hud/UIService.h"

#include "BrenkoGameSDK/Contract/StandaloneGame.h"
#include "Engine/Content/Instantiate.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/SquareRoadGameMgr.h"

#include <fmt/core.h>

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

UIService::UIService(const GameMode& match)
    : m_Root(Instantiate(AssetFetch::Instance()->MainUIPrefab)),
      m_Canvas(m_Root->Get<Canvas>()),
      m_RemainRoundText(m_Root->Child("Remain Round Text").Get<Text>()),
      CountdownTime(m_Root->Child("TopTime/Image/Txt_Time").Get<Text>()),
      m_HomeUI(m_Root->Child("Down/User UI")),
      m_AwayUI(m_Root->Child("Up/User UI"))
{
    // The prefab's lower panel starts as home's. For a local away player the two are swapped,
    // which puts away's data in the lower panel.
    m_Canvas->camera = match.GetMainCamera();
    if (match.GetMatchSetting().PlayerFaction == Faction::Away)
        std::swap(m_HomeUI, m_AwayUI);
}

void UIService::Initialize(GameMode& match, const SquareRoadGameMgr& owner)
{
    UpdateRound(match);
    UpdateHP(match);
    SetName(owner);
    SetHead(owner);
}

void UIService::Destroy()
{
    // The qualified name is needed, as a plain Destroy would find this method.
    if (m_Root)
        Engine::Destroy(m_Root);
}

void UIService::OnUpdate(GameMode& match, float /*deltaTime*/)
{
    m_HomeUI.UpdateRoundCD(match);
    m_AwayUI.UpdateRoundCD(match);
}

void UIService::SetName(const SquareRoadGameMgr& owner)
{
    m_HomeUI.SetName(owner.HomeName);
    m_AwayUI.SetName(owner.AwayName);
}

void UIService::SetHead(const SquareRoadGameMgr& owner)
{
    m_HomeUI.SetHead(owner.HomeHeadUrl);
    m_AwayUI.SetHead(owner.AwayHeadUrl);
}

void UIService::UpdateRound(GameMode& match)
{
    // The current round is not counted: with a MaxRound of 10, round 1 shows 9.
    m_RemainRoundText->text = fmt::format("Remain Round {}", match.GetRemainRound());
    m_HomeUI.UpdateRound(match, match.GetHomeUser());
    m_AwayUI.UpdateRound(match, match.GetAwayUser());
}

void UIService::UpdateHP(GameMode& match)
{
    m_HomeUI.UpdateHP(match.GetHomeUser());
    m_AwayUI.UpdateHP(match.GetAwayUser());
}

void UIService::UpdateTime(int seconds)
{
    CountdownTime->text = ClockText(seconds);
}

} // namespace BrenkoGameSDK::Games::SquareRoad
