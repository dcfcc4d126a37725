#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

// What the game controller hands to a game. Any of them may be empty.
namespace BrenkoGameSDK {

struct JsonData;

using Action = std::function<void()>;

using ReadyToComplete = Action;
using GameStart = std::function<void(float time)>;
/// Asks the player whether to quit, then runs `back` to leave or `cancel` to stay. Type 1 halves the dialog's size.
using ExitButton = std::function<void(Action back, Action cancel, int type)>;

using SynchronousScores = std::function<void(int score, const std::any& otherParameter)>;
/// Reports the final score. The game's `OnSettle` runs before it returns.
using SettleHandler = std::function<void(int score)>;
using SettleUIHandler = Action;

using SendHandle = std::function<void(const std::string& data)>;
using OverRound = std::function<void(const std::string& data)>;
using GameOver = std::function<void(const std::string& data)>;

using SendOperation = std::function<void(const JsonData& data)>;
using EndOperation = Action;

using AudioHandle = std::function<void(uint32_t userID, bool isOpen)>;
using VideoHandle = std::function<void(uint32_t userID, bool isOpen)>;

} // namespace BrenkoGameSDK
