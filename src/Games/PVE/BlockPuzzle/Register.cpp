/*
 * Registers the component classes of the block puzzle with the engine, group by group, and then
 * starts the classic and the hexagon adapter. The groups run from the adapters' managers through
 * shell, saving, settings and themes to the board and the play screen.
 */
#include "Games/PVE/BlockPuzzle/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleCtr.h"
#include "Games/PVE/BlockPuzzle/Adapters/BlockPuzzleMgr.h"
#include "Games/PVE/BlockPuzzle/Board/CreateMap.h"
#include "Games/PVE/BlockPuzzle/Pieces/BlockTrayManager.h"
#include "Games/PVE/BlockPuzzle/Play/Effects.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"
#include "Games/PVE/BlockPuzzle/Save/DeveloperTools.h"
#include "Games/PVE/BlockPuzzle/Save/GameDataManager.h"
#include "Games/PVE/BlockPuzzle/Settings/AudioManager.h"
#include "Games/PVE/BlockPuzzle/Settings/ThemeHandlers.h"
#include "Games/PVE/BlockPuzzle/Settings/ToggleButton.h"
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"
#include "Games/PVE/BlockPuzzle/Shell/GameOver.h"
#include "Games/PVE/BlockPuzzle/Shell/InputManager.h"
#include "Games/PVE/BlockPuzzle/Shell/WindowTransition.h"

namespace BlockPuzzle {

void Register()
{
    using Engine::RegisterComponents;
    RegisterComponents<BlockPuzzle_ClassicMgr, BlockPuzzle_HEXAMgr>();
    RegisterComponents<GameController, InputManager, WindowTransition, GameOver, RateButton>();
    RegisterComponents<GameDataManager, DeletAllPrefs, CaptureScreenshot, DateTimeManager>();
    RegisterComponents<AudioManager, BackgroundMusic, ToggleButton, SoundButton, MusicButton, ThemeButton>();
    RegisterComponents<ThemeManager, ThemeCameraHandler, ThemeSpriteHandler, ThemeTextHandler>();
    // Block is fetched by type when GamePlay picks up a piece from its slot.
    RegisterComponents<BlockManager, CreateMap, Block, BlockTrayManager, GameBlockColors>();
    // The concrete GamePlay is listed, not its base Themed.
    RegisterComponents<GamePlay, DestroyBlock, ScoreTuoWei>();

    // Comes after the registrations, so the component types are known when an adapter starts. Both
    // start, whichever board is played later.
    BlockPuzzle_ClassicCtr::OnClientStart();
    BlockPuzzle_HEXACtr::OnClientStart();
}

} // namespace BlockPuzzle
