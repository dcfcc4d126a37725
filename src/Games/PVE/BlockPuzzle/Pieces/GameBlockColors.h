#pragma once

#include "Engine/Content/Fields.h"

namespace BlockPuzzle {

enum class BlockColorName { RED, GREEN, BLUE, PURPLE, YELLOW, ORANGE, BROWN };

struct colorData {
    void Bind(Engine::Fields& fields)
    {
        fields("blockColorName", blockColorName);
        fields("color", color);
    }

    BlockColorName blockColorName = BlockColorName::RED;
    Engine::Color color;
};

/// Equal but for rounding.
bool IsSameColor(Engine::Color a, Engine::Color b);

/// The tint and the picture of each colour name. A placed cell shows the picture untinted, and the saved game knows it
/// only by the tint: so the pictures carry the colours, and the tints are all but white, yet no two names share one.
class GameBlockColors final : public Engine::Component {
public:
    static inline Engine::Ref<GameBlockColors> instance;

    void Bind(Engine::Fields& fields) override;

    /// White if the theme's table lacks the name.
    colorData Entry(BlockColorName name, bool isDarkTheme) const;
    const Engine::SpritePtr& PictureOf(BlockColorName name) const { return m_Pictures[static_cast<size_t>(name)]; }
    /// Null if that is no piece's tint in either theme.
    Engine::SpritePtr PictureOf(Engine::Color tint) const;

private:
    void Created() override;

    std::vector<colorData> DarkThemeBlockColorData, LightThemeBlockColorData;
    std::array<Engine::SpritePtr, 7> m_Pictures; // by BlockColorName
};

} // namespace BlockPuzzle
