#pragma once

#include "Engine/Os/Preferences.h"

namespace BlockPuzzle {

/// One of the player's switches. It is stored inverted, 0 for on, so that a missing key is on.
struct StoredSwitch {
    bool Read(bool fallback = true) const { return Engine::Preferences::GetInt(key, fallback ? 0 : 1) == 0; }
    void Write(bool on) const { Engine::Preferences::SetInt(key, on ? 0 : 1); }

    std::string_view key;
};

inline constexpr StoredSwitch kSoundSwitch{"isSoundEnabled"};
inline constexpr StoredSwitch kMusicSwitch{"isMusicEnabled"};
inline constexpr StoredSwitch kDarkThemeSwitch{"isDarkTheme"};

} // namespace BlockPuzzle
