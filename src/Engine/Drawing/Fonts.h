#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Drawing/Sprite.h"

#include <unordered_map>

namespace Engine {

/// The client's typeface, and a second one for the characters that it lacks.
class Fonts : public Service<Fonts> {
public:
    /// As a share of the font size.
    static constexpr float kCapHeight = 0.7f;

    struct Glyph {
        SpritePtr sprite; // white; null if the character has no ink
        Box box;          // from the pen on the baseline, as a share of the font size
    };

    Fonts();
    ~Fonts();

    /// As a share of the font size.
    float Advance(char32_t character);
    /// The character drawn `pixelSize` high; with an outline, only the band of that many pixels around its edge.
    const Glyph& GlyphOf(char32_t character, int pixelSize, int outline);
    void ForgetGlyphs() { m_Glyphs.clear(); }

private:
    class Face;

    /// Replaces a character that neither face has.
    Face& FaceFor(char32_t& character);

    std::unique_ptr<Face> m_Main, m_Fallback; // opened at first need
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
};

} // namespace Engine
