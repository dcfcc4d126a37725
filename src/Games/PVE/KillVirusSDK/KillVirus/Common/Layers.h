#pragma once

#include <string_view>

namespace KillVirus {

// The layers and tags that the scene and the templates are authored with.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kVirusLayer = 9;
inline constexpr int kBulletLayer = 10;
inline constexpr int kPropLayer = 11;

inline constexpr std::string_view kVirusTag = "Virus";
inline constexpr std::string_view kPropTag = "Prop";

} // namespace KillVirus
