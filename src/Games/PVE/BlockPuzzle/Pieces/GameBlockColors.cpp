/*
 * Links colour names, theme tints and pictures in both directions. A piece asks for its tint by
 * name and theme, while a cell known only by its tint is traced back to a name and from there to
 * its picture.
 */
#include "Games/PVE/BlockPuzzle/Pieces/GameBlockColors.h"

#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

bool IsSameColor(Color a, Color b)
{
    const Color d = a - b;
    // Compares the squared distance over all four channels, so colours match when less than
    // 0.00001 apart. A single step of 1/255 is about 0.004 and already counts as different.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void GameBlockColors::Bind(Fields& fields)
{
    fields("DarkThemeBlockColorData", DarkThemeBlockColorData);
    fields("LightThemeBlockColorData", LightThemeBlockColorData);
    fields("pictures", m_Pictures);
}

void GameBlockColors::Created()
{
    ClaimOrLeave(instance, *this);
}

colorData GameBlockColors::Entry(BlockColorName name, bool isDarkTheme) const
{
    for (const colorData& entry : isDarkTheme ? DarkThemeBlockColorData : LightThemeBlockColorData) {
        if (entry.blockColorName == name)
            return entry;
    }
    return {name, kWhite};
}

SpritePtr GameBlockColors::PictureOf(Color tint) const
{
    // Both themes are searched, because a tint may have been recorded under the one not in use
    // now.
    for (const auto* table : {&DarkThemeBlockColorData, &LightThemeBlockColorData}) {
        for (const colorData& entry : *table) {
            if (IsSameColor(entry.color, tint))
                return PictureOf(entry.blockColorName);
        }
    }
    return nullptr;
}

} // namespace BlockPuzzle
