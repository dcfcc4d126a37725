/*
 * Shows an icon for each running prop, with a row of bars that empties as its time runs out. The
 * view keeps one icon per prop kind in `_cacheObjects`, together with its slot in the column, and
 * takes the items from a pool and gives them back.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIVirusPlayerView.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

#include <algorithm>

namespace KillVirus {

using namespace Engine;

void UIPropItem::Bind(Fields& fields)
{
    fields("linesList", linesList);
    fields("propImage", propImage);
}

void UIPropItem::Initi(VirusPropEnum propEnum)
{
    // A pooled item may come back with its bars partly empty.
    Reiniti();
    propImage->sprite = VirusSpritesMrg::Instance().GetVirusPropSprite(propEnum);
}

void UIPropItem::Reiniti()
{
    for (Image& line : linesList)
        line.fill = 1;
}

void UIPropItem::OnUpdate(float fillAmount)
{
    constexpr float kLeastFill = 0.01f;
    // Written as a negated range so that NaN is turned away too.
    if (!(fillAmount >= 0 && fillAmount <= 1))
        return;
    // Each bar is set, so that none keeps a sliver when a frame skips over its end.
    float left = fillAmount * linesList.size();
    // Filled from the last bar to the first, so the first empties first. With 4 bars and 0.625,
    // `left` starts at 2.5: the last two are full, the second is half full and the first is empty.
    for (auto line = linesList.rbegin(); line != linesList.rend(); ++line, --left)
        (*line)->fill = left < kLeastFill ? 0 : glm::min(left, 1.0f);
}

void UIVirusPlayerView::Add(VirusPropEnum virusPropEnum)
{
    if (const auto shown = _cacheObjects.find(virusPropEnum); shown != _cacheObjects.end())
        return shown->second.item->Reiniti();

    SceneObject* object = PropPools::Instance().Spawn("PropItem");
    if (!object)
        return;
    // The slot is chosen before the icon is stored, so the icon does not count itself.
    const Icon icon{object->Get<UIPropItem>(), GetEmptyIndex()};
    icon.item->Initi(virusPropEnum);
    object->SetParent(Object(), Keep::Local);
    object->SetLocalScale(0.5f);
    object->Rect().SetAnchoredPosition({0, _offset * icon.slot});
    _cacheObjects.emplace(virusPropEnum, icon);
}

void UIVirusPlayerView::UpdatePropItem(VirusPropEnum virusPropEnum, float t)
{
    if (const auto shown = _cacheObjects.find(virusPropEnum); shown != _cacheObjects.end())
        shown->second.item->OnUpdate(t);
}

void UIVirusPlayerView::Remove(VirusPropEnum propEnum)
{
    // Frees the slot too. The other icons stay where they are, and a prop without an icon is
    // ignored.
    if (const auto shown = _cacheObjects.extract(propEnum))
        PropPools::Instance().DeSpawn(shown.mapped().item->Object());
}

// Finds the lowest free slot: with 0 and 2 taken it answers 1, so gaps are filled before the
// column grows.
int UIVirusPlayerView::GetEmptyIndex() const
{
    int slot = 0;
    while (std::ranges::any_of(_cacheObjects, [&](const auto& each) { return each.second.slot == slot; }))
        ++slot;
    return slot;
}

} // namespace KillVirus
