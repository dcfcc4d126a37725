#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"
#include "Tool/Singleton.h"

#include <map>

namespace KillVirus {

/// Holds every picture that is chosen during play, so that nothing is loaded then.
class VirusSpritesMrg final : public Tool::Singleton<VirusSpritesMrg> {
public:
    void Bind(Engine::Fields& fields) override;

    Engine::SpritePtr GetRingSprite(ColorLevel index) const { return At(_ringSprites, index); }
    Engine::SpritePtr GetCircleSprite(ColorLevel index) const { return At(_circleSprites, index); }
    Engine::SpritePtr GetCureLineSprite(ColorLevel index) const { return At(_cureLineSprites, index); }
    Engine::SpritePtr GetCureAddSprite(ColorLevel index) const { return At(_cureAddSprites, index); }
    Engine::SpritePtr GetDotSprite(ColorLevel index) const { return At(_dotSprites, index); }
    Engine::SpritePtr GetVirusPropSprite(VirusPropEnum propEnum) const { return At(_virusPropSprites, propEnum); }
    Engine::SpritePtr GetFragmentSprite(int index) const { return At(_fragmentSprites, index); }
    /// Null if there is no such folder or picture.
    Engine::SpritePtr GetSpriteByName(std::string_view virusName, std::string_view spriteName) const;

private:
    using Sprites = std::vector<Engine::SpritePtr>;

    void Created() override;

    /// Null beyond the list.
    static Engine::SpritePtr At(const Sprites& sprites, auto index)
    {
        return static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : nullptr;
    }

    std::map<std::string_view, std::map<std::string_view, Engine::SpritePtr>> _spriteCache; // by folder, then name
    Sprites _ringSprites, _circleSprites, _cureLineSprites, _cureAddSprites, _dotSprites;
    Sprites _virusPropSprites, _fragmentSprites;
};

} // namespace KillVirus
