/*
 * Gives a piece its measurements, its theme tint and its two states, lying in a slot or being
 * carried. Two scales work together: that of the whole object and that of the container inside it,
 * and both change whenever the state does. On the hexagon screen the container's first child is an
 * outline, which shows only while the piece is lifted and which the code for cells has to skip.
 */
#include "Games/PVE/BlockPuzzle/Pieces/Block.h"

#include "Engine/Tween/Tween.h"
#include "Games/PVE/BlockPuzzle/Play/GamePlay.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

constexpr Vec2 kRestingPosition{0, -50};
constexpr Vec3 kRestingScale{0.6f, 0.6f, 1};
constexpr float kCarriedScale = 0.9f;

int Extent(const Shape& cells, int BlockShapeDetails::*axis)
{
    // Both ends start at 0, so the anchor's own row or column counts. Offsets from -1 to 2 give 2
    // - (-1) + 1 = 4.
    int low = 0, high = 0;
    for (const BlockShapeDetails& cell : cells) {
        low = std::min(low, cell.*axis);
        high = std::max(high, cell.*axis);
    }
    return high - low + 1;
}

} // namespace

// Members are initialised in the order of their declaration, so the extents are measured before
// `cells` is moved away.
BlockShape::BlockShape(int objectId, Shape cells, SceneObject& colliderObject)
    : blockID(objectId),
      totalBlocks(static_cast<int>(cells.size())),
      totalRows(Extent(cells, &BlockShapeDetails::rowID)),
      totalColumns(Extent(cells, &BlockShapeDetails::columnId)),
      objectBlocksids(std::move(cells)),
      blockColor(colliderObject.Get<Image>().color),
      ColliderObject(colliderObject)
{}

void BlockShape::Bind(Fields& fields)
{
    fields("blockID", blockID);
    fields("totalBlocks", totalBlocks);
    fields("totalRows", totalRows);
    fields("totalColumns", totalColumns);
    fields("objectBlocksids", objectBlocksids);
    fields("blockColor", blockColor);
    fields("ColliderObject", ColliderObject);
}

void Block::Bind(Fields& fields)
{
    fields("ObjectDetails", ObjectDetails);
    fields("blockProbability", blockProbability);
    fields("thisBlockColorName", thisBlockColorName);
}

void Block::Created()
{
    // Kept before Lift can set the container to 1, because ResetScaling returns to this value.
    OrigionalScale = Container().LocalScale();
    // Read once, so GamePlay must know its screen before a piece is created. SetLifted and the
    // tinting below rely on the result.
    m_HasOutline = !GamePlay::instance->FourorSix;
    SetLifted(false);
    DarkColorData = GameBlockColors::instance->Entry(thisBlockColorName, true);
    LightColorData = GameBlockColors::instance->Entry(thisBlockColorName, false);
    ThemeManager_OnThemeChangedEvent(ThemeManager::instance()->isDarkTheme);
}

void Block::ThemeManager_OnThemeChangedEvent(bool isDarkTheme)
{
    // The tint is also kept in the details, so that it agrees with what the images show.
    ObjectDetails.blockColor = (isDarkTheme ? DarkColorData : LightColorData).color;
    for (int i = FirstCellIndex(); i < Container().ChildCount(); ++i)
        Container().Child(i).Get<Image>().color = ObjectDetails.blockColor;
}

void Block::Lift()
{
    // Stops the piece's own tweens, which would otherwise go on animating it while it is carried.
    KillTweens(*this);
    SetLifted(true);
    Container().SetLocalScale(1);
    Object().SetLocalScale(kCarriedScale);
}

void Block::Rest()
{
    SetLifted(false);
    ResetScaling();
    Object().SetLocalScale(kRestingScale);
    Object().Rect().SetAnchoredPosition(kRestingPosition);
}

void Block::SetLifted(bool lifted)
{
    m_Lifted = lifted;
    if (m_HasOutline)
        Container().Child(0).SetActive(lifted);
}

void Block::ResetScaling()
{
    Container().SetLocalScale(OrigionalScale);
}

const SpritePtr& Block::Picture() const
{
    // The first cell can speak for the whole piece, as its template gives the same picture to each
    // cell.
    return Container().Child(FirstCellIndex()).Get<Image>().sprite;
}

} // namespace BlockPuzzle
