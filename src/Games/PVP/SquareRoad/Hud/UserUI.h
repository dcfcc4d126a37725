/*
 * Gathers the widgets of one player's panel. The methods are const because they change the widgets
 * and not the references to them.
 */
#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/UI/Slider.h"
#include "Games/PVP/SquareRoad/Hud/SetTime.h"

namespace BrenkoGameSDK::Games::SquareRoad {

// Declared and not included, since GameMode.h itself includes this header by way of UIService.h.
class GameMode;
class User;

/// One player's panel.
struct UserUI {
    // Binds no widgets, so assign a bound panel before calling the methods.
    UserUI() = default;
    explicit UserUI(const Engine::SceneObject& root);

    void SetName(const std::string& name) const { NameText->text = name; }
    void SetHead(const std::string& url) const;
    void UpdateHP(const User& user) const;
    void UpdateRound(const GameMode& match, const User& user) const;
    void UpdateRoundCD(GameMode& match) const;

    Engine::Ref<Engine::Image> HeadImage;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Slider> HPScrollbar;
    Engine::Ref<Engine::Text> HPText, RoundText;
    Engine::Ref<SetTime> RoundCDText;
    Engine::Ref<Engine::Timeline> Flinch;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
