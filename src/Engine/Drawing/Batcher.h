#pragma once

#include "Engine/Drawing/Atlas.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Drawing/Painter.h"

#include <SDL_render.h>

namespace Engine {

/// Turns a DrawList into triangles, and hands them to the renderer in as few calls as their order allows.
class Batcher final : private Painter {
public:
    Batcher(SDL_Renderer* renderer, Atlas& atlas);

    /// Draws at `magnification` target pixels to the screen pixel, and answers the number of draw calls.
    size_t Draw(const DrawList& list, const Sprite& white, float magnification);

private:
    void Polygon(const Sprite* sprite, std::span<const Vertex> corners) override;
    void SetColor(Color color) override { m_Color = color * m_Scope->tint; }
    void UseWorldSpace() override { m_ToTarget = m_WorldToTarget; }
    Facing ViewerAxes() const override;
    float PixelsPerUnit() const override;

    void EnterScope(const DrawList& list, const DrawList::Scope& scope);
    SDL_Color Encoded(Color color) const;
    void AddInPieces(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, int depth = 0);
    void Flush();

    SDL_Renderer* m_Renderer;
    Atlas& m_Atlas;
    bool m_IsSoftware = false;
    const Sprite* m_White = nullptr;

    // "Target" space is in the renderer's pixels, y down.
    Affine m_ScreenToTarget, m_WorldToTarget, m_ToTarget;
    Box m_Visible;
    const DrawList::Scope* m_Scope = nullptr;
    Color m_Color;
    Material m_Material = Material::Normal;

    SDL_Texture* m_Texture = nullptr;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    size_t m_DrawCalls = 0;
};

} // namespace Engine
