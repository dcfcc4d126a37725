/*
 * Breaks a text into lines that suit its rectangle and draws them glyph by glyph. Draw first calls
 * UpdateLayout, which keeps its lines and size until the text, the asked size, the room or the
 * overflow mode changes. DrawLines then goes over those lines for the shadow, the outline and the
 * fill. The helpers work on decoded characters, so an index never falls inside a UTF-8 sequence.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Drawing/Fonts.h"
#include "Engine/Drawing/Painter.h"

#include <algorithm>
#include <cmath>

// Widths here are in ems: multiples of the font size.
namespace Engine {
namespace {

/// A text shrinks to half its size at most, and one that is of a legible size stays so.
float SmallestSizeFor(float size)
{
    constexpr float kLegible = 32;
    // 100 may go down to 50 and 40 to 32, while 20, which is below the legible size already, may
    // go to 10.
    return size >= kLegible ? std::max(size / 2, kLegible) : size / 2;
}

void Decode(std::string_view text, std::u32string& characters)
{
    characters.clear();
    while (!text.empty())
        characters += TakeCharacter(text);
}

template <class Visitor>
void ForEachLine(std::u32string_view lines, Visitor visit)
{
    // After the last line end is npos, which stops the loop before the wrapped start is used. An
    // empty text still gets one visit, with an empty line.
    for (size_t start = 0, end = 0; end != lines.npos; start = end + 1) {
        end = lines.find('\n', start);
        visit(lines.substr(start, end - start));
    }
}

float LineCount(std::u32string_view lines)
{
    return static_cast<float>(1 + std::count(lines.begin(), lines.end(), '\n'));
}

float WidthOf(std::u32string_view lines)
{
    float widest = 0;
    ForEachLine(lines, [&](std::u32string_view line) {
        float width = 0;
        for (const char32_t character : line)
            width += Fonts::Get().Advance(character);
        widest = std::max(widest, width);
    });
    return widest;
}

/// How many of the line's first characters fit into `width`.
size_t CountThatFits(std::u32string_view line, float width)
{
    size_t count = 0;
    // The tolerance keeps rounding errors from pushing out the last character of a line that fits
    // exactly.
    while (count < line.size() && (width -= Fonts::Get().Advance(line[count])) >= -1e-4f)
        ++count;
    return count;
}

/// Breaks at spaces; a stretch without any, as Chinese is, breaks where the room ends.
std::u32string Wrapped(std::u32string_view paragraphs, float width)
{
    std::u32string lines;
    ForEachLine(paragraphs, [&](std::u32string_view rest) {
        // Takes one character even where none fits, or a narrow room would keep the loop going
        // forever.
        for (size_t count; (count = std::max<size_t>(CountThatFits(rest, width), 1)) < rest.size();) {
            // The search includes the first character that does not fit, since a space there is a
            // good break. With room for two characters in "ab cd", count and space are both 2:
            // "ab" goes out, the space is dropped and "cd" remains. Without a space, min picks
            // count over npos.
            const size_t space = rest.rfind(' ', count);
            lines.append(rest.substr(0, std::min(space, count))) += '\n';
            rest.remove_prefix(space == rest.npos ? count : space + 1);
        }
        lines.append(rest) += '\n';
    });
    // ForEachLine visits at least one line, so there is always a final break to drop.
    lines.pop_back();
    return lines;
}

std::u32string CutShort(std::u32string_view lines, float width)
{
    std::u32string cut;
    ForEachLine(lines, [&](std::u32string_view line) {
        if (CountThatFits(line, width) == line.size())
            cut.append(line) += '\n';
        else
            cut.append(line.substr(0, CountThatFits(line, width - WidthOf(U"…")))) += U"…\n";
    });
    cut.pop_back();
    return cut;
}

/// As many as fit, and at least one.
void KeepFirstLines(std::u32string& lines, float room)
{
    // The end is the break after the last line to keep. A room of 2.5 lines moves it on once, to
    // the second break, and all from there becomes an ellipsis. A text that runs out of breaks
    // stays whole.
    size_t end = lines.find('\n');
    for (float count = 2; count <= room && end != lines.npos; ++count)
        end = lines.find('\n', end + 1);
    if (end != lines.npos)
        lines.replace(end, lines.npos, U"…");
}

/// Glyphs are drawn from pictures about one and a half to two times their size, which keeps them sharp at any
/// position. The sizes come in steps, so that a text that grows does not ask for new pictures in every frame.
int PictureSizeFor(float pixelSize)
{
    constexpr int kSizes[] = {16, 23, 32, 45, 64, 90, 128, 180};
    // 40 pixels ask for 56 and get the 64 step; 130 ask for 182, more than the last step, and get
    // 256.
    const int* size = std::find_if(kSizes, std::end(kSizes), [&](int each) { return float(each) >= pixelSize * 1.4f; });
    return size == std::end(kSizes) ? 256 : *size;
}

} // namespace

void Text::Bind(Fields& fields)
{
    Widget::Bind(fields);
    fields("text", text);
    fields("size", size);
    fields("align", align);
    fields("overflow", overflow);
    fields("lineSpacing", lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
}

void Text::Created()
{
    // UpdateLayout leaves the lines unbroken where the room has no width.
    if (!Object().HasRect())
        Object().Rect().SetSize({0, 0});
}

Vec2 Text::PreferredSize() const
{
    std::u32string lines;
    Decode(text, lines);
    // Wrapped at the asked size and not taken from m_Layout, whose lines may have been shrunk to
    // the present rectangle.
    if (overflow == TextOverflow::Wrap && Bounds().Size().x > 0)
        lines = Wrapped(lines, Bounds().Size().x / size);
    return Vec2(WidthOf(lines), LineCount(lines) * lineSpacing) * size;
}

void Text::UpdateLayout()
{
    Layout& layout = m_Layout;
    const Vec2 room = Bounds().Size();
    if (layout.text == text && layout.askedSize == size && layout.room == room && layout.overflow == overflow)
        return;
    layout.text = text;
    layout.askedSize = layout.size = size;
    layout.room = room;
    layout.overflow = overflow;

    Decode(text, layout.lines);
    const float width = WidthOf(layout.lines);
    if (overflow == TextOverflow::Spill || room.x <= 0 || width * size <= room.x)
        return;

    if (overflow == TextOverflow::Shrink) {
        // Ten ems at size 40 need 400 units. In a room of 320 the size becomes 32 and nothing is
        // cut. In a room of 200 it stops at 32 as well, which leaves 6.25 ems, and CutShort
        // removes the rest.
        layout.size = std::max(room.x / width, SmallestSizeFor(size));
        layout.lines = CutShort(layout.lines, room.x / layout.size);
        return;
    }
    const std::u32string paragraphs = layout.lines;
    // Each further try wraps the unbroken paragraphs again, since a smaller size lets more
    // characters into a line.
    for (;; layout.size *= 0.92f) {
        layout.lines = Wrapped(paragraphs, room.x / layout.size);
        if (room.y <= 0 || LineCount(layout.lines) * lineSpacing * layout.size <= room.y)
            return;
        if (layout.size <= SmallestSizeFor(size))
            break;
    }
    KeepFirstLines(layout.lines, room.y / (lineSpacing * layout.size));
}

void Text::Draw(Painter& painter)
{
    if (text.empty() || size <= 0)
        return;
    UpdateLayout();

    const int pixelSize = PictureSizeFor(m_Layout.size * painter.PixelsPerUnit());
    // The outline as a share of the font size, in pixels of the picture and rounded up so that a
    // thin one does not vanish. An outline of 2 at size 40 on a 64 pixel picture gives 3.2, so 4.
    const int outlinePixels = static_cast<int>(std::ceil(glm::clamp(outline / size, 0.0f, 0.5f) * float(pixelSize)));
    // Painted from back to front. The shadow uses the outlined glyphs, so it is as wide as the
    // text with its outline.
    if (shadow != Vec2(0))
        DrawLines(painter, shadowColor.WithAlpha(shadowColor.a * color.a), shadow, pixelSize, outlinePixels);
    // The text's alpha counts twice, so that the outline shows less through a fading fill: at 0.5
    // it keeps a quarter of its own alpha.
    if (outlinePixels > 0)
        DrawLines(painter, outlineColor.WithAlpha(outlineColor.a * color.a * color.a), Vec2(0), pixelSize,
                  outlinePixels);
    DrawLines(painter, color, Vec2(0), pixelSize, 0);
}

void Text::DrawLines(Painter& painter, Color ink, Vec2 offset, int pixelSize, int outlinePixels) const
{
    Fonts& fonts = Fonts::Get();
    const float em = m_Layout.size;
    // Left, Center and Right give 0, 0.5 and 1, used both for the point in the rectangle and for
    // the share of a line's width that lies left of it.
    const Vec2 anchor{static_cast<float>(align) / 2, 0.5f};
    const Vec2 origin = Bounds().At(anchor) + offset;

    // The capitals of a line stand in the middle of its height.
    const float top = origin.y + LineCount(m_Layout.lines) * lineSpacing * em / 2;
    Vec2 pen{0, top - (lineSpacing + Fonts::kCapHeight) * em / 2};
    painter.SetColor(ink);
    ForEachLine(m_Layout.lines, [&](std::u32string_view line) {
        pen.x = origin.x - WidthOf(line) * em * anchor.x;
        for (const char32_t character : line) {
            if (const Fonts::Glyph& glyph = fonts.GlyphOf(character, pixelSize, outlinePixels); glyph.sprite)
                painter.Quad(glyph.sprite.get(), {pen + glyph.box.min * em, pen + glyph.box.max * em});
            // Moves on even if the glyph has no sprite, which leaves a gap.
            pen.x += fonts.Advance(character) * em;
        }
        pen.y -= lineSpacing * em;
    });
}

} // namespace Engine
