#pragma once

#include "Engine/Drawing/Groups.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Rosette.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

namespace KillVirus {

/// Draws a virus in a colour level.
class BaseVirusSprite : public Engine::Component {
public:
    virtual void Initi(ColorLevel level) = 0;
};

/// The parts of a virus that show the same picture of its kind's folder.
struct VirusSpriteItem {
    void Bind(Engine::Fields& fields);

    std::vector<Engine::Ref<Rosette>> SpriteRenderers;
    std::array<std::string, kColorLevels> SpriteNames;
};

/// For a body disc with the parts of a kind around it.
class NormalVirusSprite final : public BaseVirusSprite {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi(ColorLevel level) override;

private:
    std::vector<VirusSpriteItem> items;
    Engine::Ref<Engine::SpriteRenderer> _circle, _ring; // both optional
    VirusEnum virusEnum = VirusEnum::普通病毒;
};

/// For a virus that is made of body discs alone.
class SpecialVirusSprite final : public BaseVirusSprite {
public:
    void Bind(Engine::Fields& fields) override;
    void Initi(ColorLevel level) override;

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _circleRenderers;
    Engine::Ref<Engine::SpriteRenderer> _ring; // optional
};

/// Places a virus, with all its parts and its health text, before or behind the others.
class VirusSpriteSetter final : public Engine::Component {
public:
    void Set(int index) { Object().Get<Engine::SortingGroup>().order = index; }
    int SortIndex() const { return Object().Get<Engine::SortingGroup>().order; }
};

} // namespace KillVirus
