/*
 * Measures characters and renders them to trimmed white sprites, caching both results. A lookup
 * that misses asks FaceFor for a typeface, which may also replace the character, and then has that
 * Face do the work. A Face holds one font whose size and outline are switched by Use, so each
 * operation sets both before it reads metrics or draws. Measures leave here divided by the font
 * size.
 */
#include "Engine/Drawing/Fonts.h"

#include "Engine/Content/Library.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace Engine {
namespace {

/// The pixels inside the smallest box that holds all the ink, and that box's top left corner.
std::pair<Pixels, glm::ivec2> Trimmed(const Pixels& pixels)
{
    // Starts inside out, so that max stays negative if there is no ink.
    glm::ivec2 min(pixels.width, pixels.height), max(-1);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a > 0) {
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x, y));
            }
        }
    }
    if (max.x < 0)
        return {};

    // A clear margin, so that filtering can soften the edges.
    Pixels ink(max.x - min.x + 3, max.y - min.y + 3, {255, 255, 255, 0});
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x)
            ink.At(x - min.x + 1, y - min.y + 1).a = pixels.At(x, y).a;
    }
    // Ink in columns 4 to 6 gives a picture 5 wide whose corner is at column 3, margin included.
    return {std::move(ink), min - 1};
}

/// Spreads the ink by `reach` pixels in every direction, and the picture with it.
Pixels Thickened(const Pixels& pixels, int reach)
{
    Pixels thick(pixels.width + 2 * reach, pixels.height + 2 * reach);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const uint8_t ink = pixels.At(x, y).a;
            // Each inked pixel covers a square, 3 by 3 for a reach of 1. The target is larger by
            // `reach` on each side, so the square's corner, not its center, lands at (x, y).
            for (int i = 0, side = 2 * reach + 1; ink > 0 && i < side * side; ++i) {
                uint8_t& cover = thick.At(x + i % side, y + i / side).a;
                // Squares overlap; keeping the strongest cover stops a faint edge pixel from
                // erasing solid ink.
                cover = std::max(cover, ink);
            }
        }
    }
    return thick;
}

} // namespace

class Fonts::Face {
public:
    /// `extraWeight` is the share of the font size that is added to each side of a stroke.
    Face(const char* path, float extraWeight) : m_ExtraWeight(extraWeight)
    {
        // SDL_ttf counts these calls, so each Face pairs its own with one TTF_Quit. The
        // constructor does so itself on failure, as the destructor does not run after a throw.
        TTF_Init();
        m_Font = TTF_OpenFont(Library::Get().FileOf(Library::kFonts, path).c_str(), m_Size);
        if (!m_Font) {
            TTF_Quit();
            throw std::runtime_error(fmt::format("cannot open {}: {}", path, TTF_GetError()));
        }
        TTF_SetFontHinting(m_Font, TTF_HINTING_NONE);
    }
    ~Face()
    {
        TTF_CloseFont(m_Font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(m_Font, character) != 0; }

    float Advance(char32_t character)
    {
        // An advance of 128 at this size is returned as 0.5.
        constexpr int kPreciseSize = 256; // metrics come in whole pixels
        int advance = 0;
        Use(kPreciseSize, 0);
        TTF_GlyphMetrics32(m_Font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kPreciseSize;
    }

    Glyph Render(char32_t character, int size, int outline)
    {
        int left = 0, top = 0;
        Use(size, 0);
        TTF_GlyphMetrics32(m_Font, character, &left, nullptr, nullptr, &top, nullptr);
        // With a weight of 0.016, size 64 gives 1 pixel and size 20 gives none.
        const int reach = static_cast<int>(std::lround(m_ExtraWeight * float(size)));
        // Where the pen stands in the rendered picture, measured without the outline. Ink left of
        // the pen or above the ascent pushes it inwards, and outline and thickening add their own
        // margin.
        const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(top, TTF_FontAscent(m_Font))) + outline + reach;

        Use(size, outline);
        const Pixels drawn = Pixels::Adopt(TTF_RenderGlyph32_Blended(m_Font, character, {255, 255, 255, 255}));
        auto [ink, corner] = Trimmed(reach > 0 ? Thickened(drawn, reach) : drawn);
        if (ink.IsEmpty())
            return {};
        // Flips y to point up from the baseline. With the pen at (2, 40), the corner at (4, 10)
        // and ink 20 by 31, this is (2, -1).
        const Vec2 lowerLeft(corner.x - pen.x, pen.y - corner.y - ink.height);
        const Box box{lowerLeft / float(size), (lowerLeft + Vec2(ink.width, ink.height)) / float(size)};
        return {Sprite::FromPixels("", std::move(ink)), box};
    }

private:
    void Use(int size, int outline)
    {
        // The initial m_Size matches the size the font was opened with, so the first comparison
        // already holds.
        if (std::exchange(m_Size, size) != size)
            TTF_SetFontSize(m_Font, size);
        if (TTF_GetFontOutline(m_Font) != outline)
            TTF_SetFontOutline(m_Font, outline);
    }

    TTF_Font* m_Font = nullptr;
    int m_Size = 32;
    float m_ExtraWeight;
};

// Defined here because destroying the unique_ptrs needs the complete Face.
Fonts::Fonts() = default;
Fonts::~Fonts() = default;

Fonts::Face& Fonts::FaceFor(char32_t& character)
{
    if (!m_Main)
        m_Main = std::make_unique<Face>("Assets/Fonts/Main", 0);
    // The caller's character is changed too, and it must pass the changed one to the returned
    // face.
    if (character < ' ')
        character = ' ';
    if (m_Main->Has(character))
        return *m_Main;

    if (!m_Fallback)
        m_Fallback = std::make_unique<Face>("Assets/Fonts/Fallback", 0.016f); // it has no bold cut
    if (m_Fallback->Has(character))
        return *m_Fallback;
    character = '?';
    return *m_Main;
}

float Fonts::Advance(char32_t character)
{
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        Face& face = FaceFor(character);
        entry->second = face.Advance(character);
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::GlyphOf(char32_t character, int pixelSize, int outline)
{
    // The key keeps the character as asked for, before any replacement. Its parts stay apart only
    // while the outline fits in 16 bits, the size in 15, and neither is negative. The returned
    // reference outlives later insertions, but not ForgetGlyphs.
    const auto [entry, isNew] = m_Glyphs.try_emplace(uint64_t{character} << 32 | pixelSize << 16 | outline);
    if (isNew) {
        Face& face = FaceFor(character);
        entry->second = face.Render(character, pixelSize, outline);
    }
    return entry->second;
}

} // namespace Engine
