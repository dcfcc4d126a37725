#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Core/Math.h"
#include "Engine/Drawing/Pixels.h"

struct SDL_Texture;

namespace Engine {

/// The pixels of a drawing that make one world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A picture. Its file is decoded only when there is a display to show it on.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    struct Shape {
        Vec2 size{0};     // as drawn, whatever its resolution
        Vec2 pivot{0.5f}; // a fraction of the size, from the lower left
        Vec4 border{0};   // left, bottom, right, top
    };

    static SpritePtr FromFile(std::string path, std::string file, Shape shape);
    static SpritePtr FromPixels(std::string path, Pixels pixels, Vec2 pivot = Vec2(0.5f));
    static SpritePtr FromPixels(std::string path, Pixels pixels, Shape shape);

    /// Its resource path, or the address it came from.
    const std::string& Path() const { return m_Path; }
    /// The last part of its path.
    std::string_view Name() const { return std::string_view(m_Path).substr(m_Path.rfind('/') + 1); }
    Vec2 Size() const { return m_Shape.size; }
    Vec2 Pivot() const { return m_Shape.pivot; }
    Vec4 Border() const { return m_Shape.border; }

    Pixels ReadPixels() const;
    /// The same picture without its colours.
    const Sprite& Grey() const;

private:
    friend class Atlas;

    std::string m_Path, m_File;
    Shape m_Shape;
    Pixels m_Pixels; // unless there is a file
    mutable SpritePtr m_Grey;

    /// Where the Atlas has put it. It holds only while the atlas is in the same epoch.
    struct Placement {
        int epoch = 0;
        SDL_Texture* texture = nullptr;
        Vec2 uvOrigin{0}, uvSpan{0}; // of the lower left corner, and from there to the upper right
    };
    mutable Placement m_Placement;
};

} // namespace Engine
