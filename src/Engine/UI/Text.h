#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

/// What becomes of a text that is wider than its rectangle. One whose rectangle has no width is never too wide.
enum class TextOverflow {
    Shrink, // up to a point, and is then cut short with an ellipsis
    Wrap,   // and shrinks if it is then too high
    Spill,
};

/// UTF-8 text, whose lines are parted by '\n'. All its measures are in its object's units.
class Text final : public Widget {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;
    Vec2 PreferredSize() const override;

    std::string text;
    float size = 40;
    TextAlign align = TextAlign::Center;
    TextOverflow overflow = TextOverflow::Shrink;
    float lineSpacing = 1.25f;
    float outline = 0;
    Color outlineColor = Color::Hex(0x12143a);
    Vec2 shadow{0};
    Color shadowColor = Color::Hex(0x12143a, 0.45f);

private:
    /// The lines as last broken, and what they were broken for.
    struct Layout {
        std::string text;
        float askedSize = 0;
        Vec2 room{0};
        TextOverflow overflow = TextOverflow::Spill;

        std::u32string lines;
        float size = 0;
    };

    void Created() override;
    void UpdateLayout();
    void DrawLines(Painter& painter, Color ink, Vec2 offset, int pixelSize, int outlinePixels) const;

    Layout m_Layout;
};

} // namespace Engine
