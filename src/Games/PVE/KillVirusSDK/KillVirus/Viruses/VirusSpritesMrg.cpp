/*
 * Loads the pictures of the kinds into a map of folders when the component is created, and later
 * answers lookups by name from it. Shared pictures, such as rings and discs, come as lists from
 * content instead.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

#include "Engine/Content/Resources.h"
#include "Engine/Drawing/Sprite.h"

namespace KillVirus {

using namespace Engine;

void VirusSpritesMrg::Bind(Fields& fields)
{
    fields("_ringSprites", _ringSprites);
    fields("_circleSprites", _circleSprites);
    fields("_cureLineSprites", _cureLineSprites);
    fields("_cureAddSprites", _cureAddSprites);
    fields("_dotSprites", _dotSprites);
    fields("_virusPropSprites", _virusPropSprites);
    fields("_fragmentSprites", _fragmentSprites);
}

void VirusSpritesMrg::Created()
{
    // A folder that `VirusEnum` names must be listed here, or its pictures come back null. The
    // names are literals because the map keeps only views of them, which need text that outlasts
    // it.
    constexpr std::array _virusNames{"三分病毒", "再生病毒", "减速病毒", "发射病毒", "吞噬病毒", "吸血病毒",
                                     "吸附病毒", "快速病毒", "治愈病毒", "爆炸病毒", "碰撞病毒", "膨胀病毒",
                                     "追踪病毒", "防御病毒", "飞镖病毒", "普通病毒"};
    for (const char* folder : _virusNames) {
        for (const SpritePtr& sprite : Resources::LoadSprites(std::string("KillVirus/Viruses/") + folder))
            _spriteCache[folder][sprite->Name()] = sprite;
    }
}

SpritePtr VirusSpritesMrg::GetSpriteByName(std::string_view virusName, std::string_view spriteName) const
{
    const auto folder = _spriteCache.find(virusName);
    if (folder == _spriteCache.end())
        return nullptr;
    const auto picture = folder->second.find(spriteName);
    return picture == folder->second.end() ? nullptr : picture->second;
}

} // namespace KillVirus
