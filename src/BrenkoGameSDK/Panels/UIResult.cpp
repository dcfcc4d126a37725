/*
 * Opens, fills and runs the panel that shows a result. `Create` closes the result that is open,
 * opens the template named after the type, hands over the data and fills the elements at once.
 * `InitFriedStuta` has to run between `SetData` and `ShowView`, because it takes the friend status
 * and the opponent's id from the game's player list, which `SetData` stores. Optional elements are
 * tested before use, and both buttons lead back to the platform.
 */
#include "BrenkoGameSDK/Panels/UIResult.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Protocol/MessageId.h"
#include "Protocol/protocol.pb.h"

using namespace Engine;

namespace BrenkoGameSDK {
namespace {

// Both the player list and the panel's data hold these numbers. A received request still offers
// the add button, as `ShowFriendState` decides.
enum FriendStatus { kStrangers = 0, kFriends = 1, kRequestSent = 2, kRequestReceived = 3 };
constexpr int kOpponentLeft = 3;

const Vec2 kFlagSize(42, 30), kMedalSize(35, 35);
const Vec3 kLandscapeScale(0.45f, 0.45f, 1);

} // namespace

UIResult& UIResult::Create(ExchangePlatform& ctrl, ResultType type, Data data, bool isLand, GameData gamedata)
{
    if (CurrentResult)
        CurrentResult->Close();

    const std::string name(NameOf(type));
    auto& panel = Open<UIResult>(ctrl, name);
    // Types such as `Landscape_Win` are shrunk to 45% of width and height; the others keep the
    // scale of their template.
    if (name.starts_with("Landscape"))
        panel.Object().SetLocalScale(kLandscapeScale);
    CurrentResult = panel;
    panel.SetData(ctrl, type, std::move(data), isLand, std::move(gamedata));
    panel.InitFriedStuta();
    panel.ShowView(); // not left to `Started`, which comes after this frame has been drawn
    return panel;
}

void UIResult::Bind(Fields& fields)
{
    fields("m_MyHead", m_Me.head);
    fields("m_MyCountry", m_Me.country);
    fields("m_MyNick", m_Me.nick);
    fields("m_MyScore", m_Me.score);
    fields("m_OpHead", m_Opponent.head);
    fields("m_OpCountry", m_Opponent.country);
    fields("m_OpNick", m_Opponent.nick);
    fields("m_OpScore", m_Opponent.score);
    fields("m_Award", m_Award);
    fields("m_AwardObj", m_AwardObj);
    fields("m_AwardBall", m_AwardBall);
    fields("m_AwardBallObj", m_AwardBallObj);
    fields("m_Friend_add", m_Friend_add);
    fields("m_Friend_ok", m_Friend_ok);
    fields("m_AwakeMat", m_AwakeMat);
    fields("m_Back", m_Back);
    fields("m_Again", m_Again);
    fields("m_TimeLine", m_TimeLine);
}

void UIResult::SetData(ExchangePlatform& ctrl, ResultType type, Data data, bool isLand, GameData gamedata)
{
    m_Ctrl = &ctrl;
    m_Type = type;
    m_Data = std::move(data);
    m_IsLand = isLand;
    m_gamedata = std::move(gamedata);
}

void UIResult::InitFriedStuta()
{
    // `playerInfos` must point to a list. If several players differ from the user, the last one
    // counts; if none does, the status stays as the caller gave it and `OpUid` stays 0.
    for (const GamePlayerInfo& player : *m_gamedata.playerInfos) {
        if (player.userId != m_gamedata.userId) {
            m_Data.friendStatus = player.friendStatus;
            OpUid = player.userId;
        }
    }
}

void UIResult::Created()
{
    m_Back->onClick.Connect(*this, [this] { BackPlatform(); });
    m_Again->onClick.Connect(*this, [this] { BackPlatform(); });
    if (m_Friend_add)
        m_Friend_add->onClick.Connect(*this, [this] { AddFriend(); });
    if (m_TimeLine)
        StartRoutine(PauseTimeLine());
}

Routine UIResult::PauseTimeLine()
{
    constexpr double kAnimatedSeconds = 10;
    // Only this routine sleeps, not the panel. The timeline is held wherever it stands 10 seconds
    // after the panel's creation; `Created` starts the routine only if there is a timeline, so it
    // is not tested again.
    co_await Seconds(kAnimatedSeconds);
    m_TimeLine->Pause();
}

void UIResult::ShowView()
{
    m_Me.ShowName(m_Data.myNickName, m_Data.myScore);
    m_Me.ShowPictures(m_Data.myHead, m_Data.myCountry, m_Data.mycountryType);
    m_Opponent.ShowName(m_Data.opNickName, m_Data.opScore);
    m_Opponent.ShowPictures(m_Data.opHead, m_Data.opCountry, m_Data.opCountryType);
    // Only a head picture that came with the data changes its material; the template's own picture
    // keeps its look even if the opponent has left.
    if (m_Opponent.head && m_Data.opHead && m_Data.opState == kOpponentLeft)
        m_Opponent.head->material = m_AwakeMat;
    ShowAwards();
    if (m_Friend_add)
        ShowFriendState();
}

void UIResult::PlayerView::ShowName(const std::string& nickName, int points) const
{
    if (nick && !nickName.empty())
        nick->text = nickName;
    // A score of 0 counts as known and is written, while -1 keeps the template's text.
    if (score && points >= 0)
        score->text = std::to_string(points);
}

void UIResult::PlayerView::ShowPictures(const SpritePtr& face, const SpritePtr& emblem, CountryType type) const
{
    if (head && face)
        head->sprite = face;
    if (country && type != CountryType::None)
        country->Object().Rect().SetSize(type == CountryType::Flag ? kFlagSize : kMedalSize);
    if (country && emblem)
        country->sprite = emblem;
    // Without an emblem the element is hidden, even if a type was given and the size has been set.
    // For the opponent, `ShowFriendState` may decide again afterwards, so it has to run later.
    Show(country, emblem != nullptr);
}

void UIResult::ShowAwards()
{
    // Both start hidden, so a result that grants nothing shows neither.
    Show(m_AwardObj, false);
    Show(m_AwardBallObj, false);
    if (!m_Award || !m_AwardBallObj)
        return;

    // The lines "coin" with "5" and "cup_coin" with "2" give the texts "+5" and "+2". A later line
    // of the same currency replaces the earlier one instead of adding to it, and a line with an
    // amount of 0 or without a proper number is passed over.
    for (const AwardResult& award : m_Data.awardList) {
        const bool isCoin = award.Grants(AwardResult::kCoin);
        const Ref<Text> text = isCoin ? m_Award : m_AwardBall;
        if (text && (isCoin || award.Grants(AwardResult::kCupCoin))) {
            text->text = "+" + award.amount;
            Show(isCoin ? m_AwardObj : m_AwardBallObj, true);
        }
    }
}

/// The flag, the button and the mark take turns in one place.
void UIResult::ShowFriendState()
{
    // Status 1 shows the flag, if it has a sprite; 0 and 3 show the button; 2 and any other number
    // show the mark.
    const bool areFriends = m_Data.friendStatus == kFriends;
    const bool canAsk = m_Data.friendStatus == kStrangers || m_Data.friendStatus == kRequestReceived;
    Show(m_Opponent.country, areFriends && m_Opponent.country && m_Opponent.country->sprite);
    Show(m_Friend_add, canAsk);
    Show(m_Friend_ok, !areFriends && !canAsk);
}

void UIResult::AddFriend()
{
    protocol::FriendApplyReq request;
    request.set_uid(OpUid);
    m_Ctrl->MessageMgr().SendMessage(Protocol::MessageId::FriendApplyReq, request);

    // The list is the game controller's own, so the next result of this game shows the mark too.
    for (GamePlayerInfo& player : *m_gamedata.playerInfos) {
        if (player.userId != m_gamedata.userId)
            player.friendStatus = kRequestSent;
    }
    // `ShowFriendState` reads the panel's own copy of the status and not the list, so both must
    // change. The button then gives way to the mark.
    m_Data.friendStatus = kRequestSent;
    ShowFriendState();
}

void UIResult::BackPlatform()
{
    m_Ctrl->ReturnPlatform(m_IsLand);
}

} // namespace BrenkoGameSDK
