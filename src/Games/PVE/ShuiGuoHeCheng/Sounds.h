#pragma once

#include "Tool/ClipPlayer.h"

namespace Synthetic2048 {

namespace AdPath {
inline constexpr char AUDIO_SOUND_PATH[] = "Sound/";
inline constexpr char SOUND_BG[] = "Sound/2048_beijing";      // the game has no music
inline constexpr char SOUND_HECHENG[] = "Sound/2048_hecheng"; // a merge
inline constexpr char SOUND_DROP[] = "Sound/2048_xialuo";     // a landing

inline constexpr const char* kAll[] = {SOUND_HECHENG, SOUND_DROP};
} // namespace AdPath

class AdMgr final : public Tool::ClipPlayer {};

} // namespace Synthetic2048
