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
    /// Uploads those of the sprites that are not there yet, so that their first use costs nothing. It may move all
    /// that are there to a larger page, so it is not for the middle of a drawing.
    void Preload(std::span<const SpritePtr> sprites);
    /// Whether sprites have spilled onto a second page, which the next `Preload` would do away with.
    bool NeedsLargerPage() const { return m_HasSpilled && CanGrow(); }

    const Placement& PlacementOf(const Sprite& sprite)
    {
        if (sprite.m_Placement.epoch != m_Epoch) [[unlikely]]
            Add(sprite);
        return sprite.m_Placement;
    }

    /// With premultiplied colours, plain and additive drawing share a batch. The software renderer cannot do that.
    bool IsPremultiplied() const { return m_Premultiplied; }
    size_t PageCount() const { return m_Pages.size(); }

private:
    struct Page;
    struct Slot;

    void DropPages();
    bool CanGrow() const;
    void Add(const Sprite& sprite);
    void LayOutFirstPage(std::span<Slot> slots);
    void Place(Slot& slot);
    Page& AddPage(glm::ivec2 size);
    Pixels Prepared(const Slot& slot) const;
    void Upload(const Slot& slot, const Pixels& pixels);

    SDL_Renderer* m_Renderer;
    int m_LargestSide = 4096;
    bool m_Premultiplied = false;
    int m_Epoch = 0;
    std::vector<std::unique_ptr<Page>> m_Pages;
    Page* m_OpenPage = nullptr;
    bool m_HasSpilled = false;
    int m_SpareArea = 0; // what the first page was given beyond its preloaded sprites
};

} // namespace Engine
