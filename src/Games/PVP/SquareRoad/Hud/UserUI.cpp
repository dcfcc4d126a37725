/*
 * Finds the parts of a player's panel by their paths under its root and writes a user's values to
 * them. UpdateRound shows the countdown only to the side that moves, and UpdateRoundCD goes by
 * that visibility, so UpdateRound must run whenever the mover changes.
 */
#include "Games/PVP/SquareRoad/Hud/UserUI.h"

#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "TovaldSDK/HTTPTools.h"

#include <fmt/core.h>

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

UserUI::UserUI(const SceneObject& root)
    : HeadImage(root.Child("Head Image").Get<Image>()),
      NameText(root.Child("Name Text").Get<Text>()),
      HPScrollbar(root.Child("HP Scrollbar").Get<Slider>()),
      HPText(root.Child("HP Scrollbar/HP Text").Get<Text>()),
      RoundText(root.Child("HP Scrollbar/Round Text").Get<Text>()),
      RoundCDText(root.Child("CD").Get<SetTime>()),
      Flinch(root.Get<Timeline>())
{}

void UserUI::SetHead(const std::string& url) const
{
    TovaldSDK::HTTPTools::SetSprite(*HeadImage, *HeadImage, url);
}

void UserUI::UpdateHP(const User& user) const
{
    // The casts keep the fraction: 30 of 40 gives 0.75, where whole numbers would give 0.
    const float share = static_cast<float>(user.GetHP()) / static_cast<float>(user.GetMaxHP());
    // The slider still holds the share shown before, so this must come before SetValue. Only a
    // fall plays the timeline.
    if (share < HPScrollbar->Value())
        Flinch->Play();
    HPScrollbar->SetValue(share);
    HPText->text = fmt::format("{}/{}", user.GetHP(), user.GetMaxHP());
}

void UserUI::UpdateRound(const GameMode& match, const User& user) const
{
    const bool isMover = user.GetFaction() == match.GetCurrentFaction();
    RoundText->Object().SetActive(isMover && match.GetMatchSetting().IsDebug);
    RoundCDText->Object().SetActive(isMover);
    if (isMover)
        RoundText->text = std::to_string(match.GetCurrentRound());
}

void UserUI::UpdateRoundCD(GameMode& match) const
{
    // Rounding up shows 1 until the time is out: 0.2 gives 1, and 0 gives 0.
    if (RoundCDText->Object().IsActive())
        RoundCDText->SetValue(static_cast<int>(std::ceil(match.GetGameWorld().GetRoundRemainSecond())));
}

} // namespace BrenkoGameSDK::Games::SquareRoad
