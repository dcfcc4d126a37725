#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"

namespace BlockPuzzle {

/// The pace of this game's tweens, unless one names its own.
inline constexpr Engine::Ease kDefaultEase = Engine::Ease::OutExpo;

/// Destroys the object, and takes it from among its parent's children at once.
void Discard(Engine::SceneObject& object);

namespace ExtentionMethods {

// These two run the screen's transition, and answer whether it has one.
bool OnWindowLoad(Engine::SceneObject& target);
bool OnWindowRemove(Engine::SceneObject& target);

int TryParseInt(std::string_view text, int defaultValue);

} // namespace ExtentionMethods
} // namespace BlockPuzzle
