/*
 * Makes sprites from a file path or from pixels in memory, and a grey twin on demand. A sprite
 * with a file holds no pixels of its own, so `ReadPixels` decodes the file anew at each call,
 * while the others hand out a copy.
 */
#include "Engine/Drawing/Sprite.h"

namespace Engine {

SpritePtr Sprite::FromFile(std::string path, std::string file, Shape shape)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->m_Path = std::move(path);
    sprite->m_File = std::move(file);
    sprite->m_Shape = shape;
    return sprite;
}

SpritePtr Sprite::FromPixels(std::string path, Pixels pixels, Vec2 pivot)
{
    const Shape shape{Vec2(pixels.width, pixels.height), pivot};
    return FromPixels(std::move(path), std::move(pixels), shape);
}

SpritePtr Sprite::FromPixels(std::string path, Pixels pixels, Shape shape)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->m_Path = std::move(path);
    sprite->m_Shape = shape;
    sprite->m_Pixels = std::move(pixels);
    return sprite;
}

Pixels Sprite::ReadPixels() const
{
    return m_File.empty() ? m_Pixels : Pixels::Load(m_File);
}

const Sprite& Sprite::Grey() const
{
    // Made at the first call and kept. It gets no file, so it reads from its own pixels.
    if (!m_Grey) {
        auto grey = std::make_shared<Sprite>();
        grey->m_Shape = m_Shape;
        grey->m_Pixels = ReadPixels();
        // The weights add up to 256, so white stays 255 after the shift. Alpha is kept.
        for (Rgba& pixel : grey->m_Pixels.data)
            pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
        m_Grey = grey;
    }
    return *m_Grey;
}

} // namespace Engine
