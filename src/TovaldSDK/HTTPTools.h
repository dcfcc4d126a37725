#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <string>

namespace Engine {
class Image;
}

/// Pictures from the web, within the engine's download limits. Nothing is cached or retried. A download that fails
/// is logged and calls nothing, and one whose routine is stopped is cancelled.
namespace TovaldSDK::HTTPTools {

/// Of the body of a failed download, which may be megabytes of anything.
constexpr int kLoggedBodyLength = 1000;

using SpriteCallback = std::function<void(const Engine::SpritePtr&)>;

/// The sprite's pivot is its lower left corner.
Engine::Routine GetSpriteFormUrl(std::string uri, SpriteCallback act);

/// Downloads as a routine of `mono`. When the picture arrives, it activates `img`, gives it the picture and calls
/// `act`.
void SetSprite(Engine::Component& mono, Engine::Image& img, std::string url, SpriteCallback act = {});

} // namespace TovaldSDK::HTTPTools
