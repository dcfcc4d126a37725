/*
 * Repaints a virus for its colour level with pictures that `VirusSpritesMrg` already holds. Body
 * discs and rings are chosen by level alone; the other parts go by a picture name for each level,
 * looked up in the folder of the kind. Another call of `Initi` overwrites the pictures, so nothing
 * has to be reset in between.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

namespace KillVirus {

using namespace Engine;

void VirusSpriteItem::Bind(Fields& fields)
{
    fields("SpriteRenderers", SpriteRenderers);
    fields("SpriteNames", SpriteNames);
}

void NormalVirusSprite::Bind(Fields& fields)
{
    fields("items", items);
    fields("_circle", _circle);
    fields("_ring", _ring);
    fields("virusEnum", virusEnum);
}

void NormalVirusSprite::Initi(ColorLevel level)
{
    const VirusSpritesMrg& store = VirusSpritesMrg::Instance();
    if (_ring)
        _ring->sprite = store.GetRingSprite(level);
    if (_circle)
        _circle->sprite = store.GetCircleSprite(level);
    for (const VirusSpriteItem& item : items) {
        // One lookup serves all parts of the item. A name that the store lacks gives null, and the
        // parts then get that.
        const SpritePtr picture = store.GetSpriteByName(NameOf(virusEnum), item.SpriteNames[static_cast<int>(level)]);
        for (Rosette& part : item.SpriteRenderers)
            part.sprite = picture;
    }
}

void SpecialVirusSprite::Bind(Fields& fields)
{
    fields("_circleRenderers", _circleRenderers);
    fields("_ring", _ring);
}

void SpecialVirusSprite::Initi(ColorLevel level)
{
    const VirusSpritesMrg& store = VirusSpritesMrg::Instance();
    if (_ring)
        _ring->sprite = store.GetRingSprite(level);
    for (SpriteRenderer& circle : _circleRenderers)
        circle.sprite = store.GetCircleSprite(level);
}

} // namespace KillVirus
