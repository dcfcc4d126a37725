/*
 * Names the clips that PlaySound is given and lists them for AssetFetch, which preloads the list
 * when it is created.
 */
#pragma once

namespace BrenkoGameSDK::Games::SquareRoad::AudioPath {

inline constexpr const char* AUDIO_SOUND_PATH = "Audio/";
inline constexpr const char* SOUND_BUTTON_ROUND_OTHER = "Audio/tongyong_round_other";
inline constexpr const char* SOUND_BUTTON_ROUND_OWN = "Audio/tongyong_round_own";
inline constexpr const char* SOUND_BUTTON_ROLE_ATTACK = "Audio/fangxing_role_attack";
inline constexpr const char* SOUND_BUTTON_SOLDIER_HIT = "Audio/fangxing_soldier_hit";
inline constexpr const char* SOUND_BUTTON_ELIM_DIMAOND = "Audio/fangxing_elim_diamond";
inline constexpr const char* SOUND_SFX_BUTTON = "Audio/Button";
inline constexpr const char* SOUND_SFX_CLOUD = "Audio/Cloud";

// Holds each clip above, but not AUDIO_SOUND_PATH, which is only the folder. A new clip has to be
// added here as well, or it is not preloaded.
inline constexpr const char* kAll[] = {SOUND_BUTTON_ROUND_OTHER, SOUND_BUTTON_ROUND_OWN,    SOUND_BUTTON_ROLE_ATTACK,
                                       SOUND_BUTTON_SOLDIER_HIT, SOUND_BUTTON_ELIM_DIMAOND, SOUND_SFX_BUTTON,
                                       SOUND_SFX_CLOUD};

} // namespace BrenkoGameSDK::Games::SquareRoad::AudioPath
