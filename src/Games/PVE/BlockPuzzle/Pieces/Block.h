#pragma once

#include "Games/PVE/BlockPuzzle/Pieces/GameBlockColors.h"
#include "Games/PVE/BlockPuzzle/Rules/Shapes.h"
#include "Games/PVE/BlockPuzzle/Settings/ThemeManager.h"

namespace BlockPuzzle {

struct BlockShape {
    BlockShape() = default;
    /// Takes its colour from the image on `colliderObject`.
    BlockShape(int objectId, Shape cells, Engine::SceneObject& colliderObject);

    void Bind(Engine::Fields& fields);

    int blockID = 0;
    int totalBlocks = 0, totalRows = 0, totalColumns = 0;
    Shape objectBlocksids;
    Engine::Color blockColor;
    /// The anchor: the piece lands with this point on the cell under it.
    Engine::Ref<Engine::SceneObject> ColliderObject;
};

/// A piece. Its child "blocksContainer" holds the cells' images, on the hexagon screen after an outline.
class Block final : public Themed {
public:
    static constexpr std::string_view kContainer = "blocksContainer";

    void Bind(Engine::Fields& fields) override;

    /// Grows to the board's size, to be carried.
    void Lift();
    /// Lies down in its slot.
    void Rest();
    bool IsLifted() const { return m_Lifted; }
    void ResetScaling();
    const Engine::SpritePtr& Picture() const;

    BlockShape ObjectDetails;
    int blockProbability = 1;
    BlockColorName thisBlockColorName = BlockColorName::RED;

private:
    void Created() override;
    void OnThemeChangedEvent(bool isDarkTheme) override { ThemeManager_OnThemeChangedEvent(isDarkTheme); }
    void ThemeManager_OnThemeChangedEvent(bool isDarkTheme);

    Engine::SceneObject& Container() const { return Object().Child(kContainer); }
    int FirstCellIndex() const { return m_HasOutline ? 1 : 0; }
    void SetLifted(bool lifted);

    Engine::Vec3 OrigionalScale{1};
    colorData DarkColorData, LightColorData;
    bool m_HasOutline = false;
    bool m_Lifted = false;
};

} // namespace BlockPuzzle
