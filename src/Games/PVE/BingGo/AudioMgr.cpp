/*
 * Plays one-shot clips through the current BingGoCtrl, which must exist by then.
 */
#include "Games/PVE/BingGo/AudioMgr.h"

#include "Games/PVE/BingGo/BingGoCtrl.h"

namespace BINGGOGAME {

void PlaySound(const char* path, AudioMgr::PlayType type)
{
    BingGoCtrl::Instance->AudioManager->Play(path, /*loop=*/false, type);
}

} // namespace BINGGOGAME
