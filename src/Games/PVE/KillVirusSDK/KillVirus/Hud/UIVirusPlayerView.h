#pragma once

#include "Engine/UI/Image.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusEnums.h"

#include <map>

namespace KillVirus {

/// The icon of a running pickup, with its time left in three bars.
class UIPropItem final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Initi(VirusPropEnum propEnum);
    /// Fills the bars.
    void Reiniti();
    /// The share of the time that is left; anything outside 0 to 1 changes nothing.
    void OnUpdate(float fillAmount);

private:
    std::array<Engine::Ref<Engine::Image>, 3> linesList; // the first runs out first
    Engine::Ref<Engine::Image> propImage;
};

/// The column of those icons beside the ship. An icon keeps its slot until it goes.
class UIVirusPlayerView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_offset", _offset); }

    /// Frees all slots.
    void OnAwake() { _cacheObjects.clear(); }
    /// A kind that has an icon gets it refilled.
    void Add(VirusPropEnum virusPropEnum);
    // These two pass over a kind that has no icon.
    void UpdatePropItem(VirusPropEnum virusPropEnum, float t);
    void Remove(VirusPropEnum propEnum);
    /// The lowest free slot.
    int GetEmptyIndex() const;

private:
    struct Icon {
        Engine::Ref<UIPropItem> item;
        int slot;
    };

    float _offset = 0; // from one slot to the next
    std::map<VirusPropEnum, Icon> _cacheObjects;
};

} // namespace KillVirus
