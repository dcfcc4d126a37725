#pragma once

#include "Engine/Drawing/Pixels.h"
#include "TovaldSDK/HTTPTools.h"

namespace BrenkoGameSDK::GameUtils {

using TovaldSDK::HTTPTools::GetSpriteFormUrl;
using TovaldSDK::HTTPTools::SetSprite;

/// Downloads a picture and hands over its file, still encoded. A failure is an error in the log, and calls nothing.
Engine::Routine GetTextureRequest(std::string uri, std::function<void(const std::string& bytes)> act);

/// Decodes an image file, for `Sprite::FromPixels`. Bytes that are no picture give a blank one of 10 x 10.
Engine::Pixels GetTexture2D(std::string_view bytes);

/// Puts what the two above would make into the image, and then activates that. Since the file may be huge, it is
/// decoded on another thread and loses the resolution that no screen needs.
Engine::Routine ShowPicture(std::string uri, Engine::Image& image);

/// A nick name for a game's header: its first six characters, and "..." if it has more.
std::string ShortName(const std::string& name);

/// In lower-case hexadecimal.
std::string GetMD5String(std::string_view code);

/// Calls back in the next frame: with null if there is no such template.
void ResourcesAsync(std::string path, std::function<void(const Engine::Template&)> act);

} // namespace BrenkoGameSDK::GameUtils
