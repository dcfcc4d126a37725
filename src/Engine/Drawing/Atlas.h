#pragma once

#include "Engine/Drawing/Sprite.h"

#include <span>

struct SDL_Renderer;

namespace Engine {

/// Keeps sprites on the GPU, if it can on a single page, so that a frame needs few draw calls. Room is never
/// reclaimed piecemeal: the atlas is cleared as a whole, and what is still in use comes back.
class Atlas {
public:
    using Placement = Sprite::Placement;

    explicit Atlas(SDL_Renderer* renderer);
    ~Atlas();

    void Clear();
    /// Uploads those of the sprites that are not there yet, so that their first use costs nothing.
    void Preload(std::span<const SpritePtr> sprites);

    const Placement& PlacementOf(const Sprite& sprite)
    {
        if (sprite.m_Placement.epoch != m_Epoch) [[unlikely]]
            Upload(sprite, Prepared(sprite));
        return sprite.m_Placement;
    }

    /// With premultiplied colours, plain and additive drawing share a batch. The software renderer cannot do that.
    bool IsPremultiplied() const { return m_Premultiplied; }
    size_t PageCount() const { return m_Pages.size(); }

private:
    struct Page;

    Pixels Prepared(const Sprite& sprite) const;
    void Upload(const Sprite& sprite, const Pixels& pixels);
    Page& AddPage(int width, int height);
    void AddSharedPage(size_t area);

    SDL_Renderer* m_Renderer;
    int m_LargestSide = 4096;
    bool m_Premultiplied = false;
    int m_Epoch = 0;
    std::vector<std::unique_ptr<Page>> m_Pages;
    Page* m_OpenPage = nullptr;
};

} // namespace Engine
