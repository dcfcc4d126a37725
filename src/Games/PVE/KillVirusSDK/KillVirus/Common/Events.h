#pragma once

#include "Engine/Core/Math.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

// What the shooter's components tell each other over the event bus.
namespace KillVirus {

enum class VirusGameState { None, Load, ShowTitle, Upgrade, GamePlay, Settle, NextLevel, GameOver };

/// Asks the flow for `Settle` or `GameOver`.
struct VirusGameStateEvent {
    VirusGameState GameState;
};

/// The ship has collected a pickup.
struct VirusPropAddEvent {
    VirusPropAddEvent(float duration, VirusPropEnum propEnum) : PropEnum(propEnum), Duration(duration) {}

    VirusPropEnum PropEnum;
    float Duration; // seconds
};

/// Lets one coin fly to the counter. The coins themselves are added by whoever raises it.
struct UIVirusAddLevelCoinEvent {
    Engine::Vec2 WorldPos;
};

/// The level's second wave is coming.
struct UIVirusTipEvent {};

struct UIVirusAddTotalCoinEvent {
    Engine::Vec2 UiPos;
    bool IsPositive; // the side that the coin's path bends to
};

/// Buttons 1 to 4 are left, right, up and down; 5 takes the award.
template <int kButton, bool kDown>
struct ClickEvent {};

using FirstByteClick1DownEvent = ClickEvent<1, true>;
using FirstByteClick2DownEvent = ClickEvent<2, true>;
using FirstByteClick3DownEvent = ClickEvent<3, true>;
using FirstByteClick4DownEvent = ClickEvent<4, true>;
using FirstByteClick5DownEvent = ClickEvent<5, true>;
using FirstByteClick1UpEvent = ClickEvent<1, false>;
using FirstByteClick2UpEvent = ClickEvent<2, false>;
using FirstByteClick3UpEvent = ClickEvent<3, false>;
using FirstByteClick4UpEvent = ClickEvent<4, false>;

} // namespace KillVirus
