#pragma once

#include "Engine/Drawing/Sprite.h"

#include <string_view>

// Pictures that come from outside, and so may be of any size or no pictures at all. Any thread may use these.
namespace Engine {

inline constexpr int64_t kMostDecodedPixels = 4096 * 4096;

/// No pixels unless the bytes are a sound PNG or JPEG file whose header promises at most `kMostDecodedPixels`.
Pixels DecodeImage(std::string_view bytes);

/// What the header of that file says; 0 x 0 if it is none that `DecodeImage` would take for a PNG.
glm::ivec2 SizeOfPng(const std::string& file);

/// A sprite of the picture's own size, which keeps no more resolution than a phone's screen has use for.
/// Null for no pixels.
SpritePtr CompactSprite(std::string path, Pixels pixels, Vec2 pivot = Vec2(0.5f));

} // namespace Engine
