/*
 * Names the game's sound clips and declares the call that plays one. BingGoCtrl adds the player to
 * its object and preloads the listed clips when it is created.
 */
#pragma once

#include "Tool/ClipPlayer.h"

namespace BINGGOGAME {

// Adds nothing to its base, but gives the game a component type of its own.
class AudioMgr final : public Tool::ClipPlayer {};

namespace AudioPath {

// The folder alone and no clip, so it is not in the list below.
inline constexpr char AUDIO_PATH[] = "Audio/";
inline constexpr char SOUND_SFX_BINGO_COUNTDOWN[] = "Audio/sfx_bingo_countdown";
inline constexpr char SOUND_SFX_BINGO_GAMESTART[] = "Audio/sfx_bingo_gamestart";
inline constexpr char SOUND_SFX_BINGO_SELECTCORRECT[] = "Audio/sfx_bingo_selectcorrect";
inline constexpr char SOUND_SFX_BINGO_SELECTWRONG[] = "Audio/sfx_bingo_selectwrong";
inline constexpr char SOUND_SFX_BINGO_BALLAPPEAR[] = "Audio/sfx_bingo_ballappear";
inline constexpr char SOUND_SFX_BINGO_ITEMGET[] = "Audio/sfx_bingo_itemget";
inline constexpr char SOUND_SFX_BINGO_ITEMUSE[] = "Audio/sfx_bingo_itemuse";
inline constexpr char SOUND_SFX_BINGO_CLICK[] = "Audio/sfx_bingo_click";

// What gets preloaded. A new clip has to be entered here as well as named above.
inline constexpr const char* kAll[] = {
    SOUND_SFX_BINGO_COUNTDOWN,  SOUND_SFX_BINGO_GAMESTART, SOUND_SFX_BINGO_SELECTCORRECT, SOUND_SFX_BINGO_SELECTWRONG,
    SOUND_SFX_BINGO_BALLAPPEAR, SOUND_SFX_BINGO_ITEMGET,   SOUND_SFX_BINGO_ITEMUSE,       SOUND_SFX_BINGO_CLICK,
};

} // namespace AudioPath

/// Plays an effect on the live round's clip player.
void PlaySound(const char* path, AudioMgr::PlayType type = AudioMgr::PlayType::OnlyOne);

} // namespace BINGGOGAME
