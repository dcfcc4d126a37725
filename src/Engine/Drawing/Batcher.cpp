#include "Engine/Drawing/Batcher.h"

#include "Engine/Os/Device.h"

#include <cmath>

namespace Engine {

size_t Batcher::Draw(const DrawList& list, const Sprite& white, float magnification)
{
    m_White = &white;
    m_ScreenToTarget = {kRight * magnification, -kUp * magnification, kForward,
                        Vec3(Screen::ToWindow({0, 0}) * magnification, 0)};
    m_Scope = nullptr;
    m_Visible = {};
    m_DrawCalls = 0;

    for (const DrawList::Item& item : list.Items()) {
        const DrawList::Scope& scope = list.ScopeOf(item);
        if (!item.graphic || item.graphic->color.a * scope.tint.a <= 0)
            continue;
        if (&scope != m_Scope)
            EnterScope(list, scope);

        m_ToTarget = Compose(m_WorldToTarget, item.object->LocalToWorld());
        m_Material = item.graphic->material;
        SetColor(item.graphic->color);
        Guarded(*item.object, [&] { item.graphic->Draw(*this); });
    }
    Flush();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return m_DrawCalls;
}

void Batcher::EnterScope(const DrawList& list, const DrawList::Scope& scope)
{
    const Affine effect{kRight * scope.zoom, kUp * scope.zoom, kForward, Vec3(scope.shift, 0)};
    m_WorldToTarget = Compose(Compose(m_ScreenToTarget, effect), list.WorldToScreen(scope));
    m_Scope = &scope;

    const Box clip = scope.clip.value_or(Box{Vec2(0), Screen::Size()});
    const Vec2 lower = glm::clamp(clip.min, Vec2(0), Screen::Size());
    const Box visible = Transformed(m_ScreenToTarget, {lower, glm::clamp(clip.max, lower, Screen::Size())});
    if (visible.min == m_Visible.min && visible.max == m_Visible.max)
        return;

    Flush();
    m_Visible = visible;
    const glm::ivec2 min = glm::round(visible.min), size = glm::round(visible.max) - glm::round(visible.min);
    const SDL_Rect rect{min.x, min.y, size.x, size.y};
    SDL_RenderSetClipRect(m_Renderer, &rect);
}

Painter::Facing Batcher::ViewerAxes() const
{
    // The rows of the matrix are the target's axes as the present space sees them.
    const auto row = [this](int i) { return Normalized(Vec3(m_ToTarget[0][i], m_ToTarget[1][i], m_ToTarget[2][i])); };
    return {row(0), -row(1), row(2)};
}

float Batcher::PixelsPerUnit() const
{
    return glm::max(glm::length(Vec2(m_ToTarget[0])), glm::length(Vec2(m_ToTarget[1])));
}

SDL_Color Batcher::Encoded(Color color) const
{
    // Written so that NaN comes out as 0.
    const auto unit = [](float value) { return value > 0 ? glm::min(value, 1.0f) : 0; };
    const float alpha = unit(color.a);
    const float scale = 255 * (m_Atlas.IsPremultiplied() ? alpha : 1);
    const float cover = m_Material == Material::Additive && m_Atlas.IsPremultiplied() ? 0 : 255 * alpha;
    const auto channel = [&](float value) { return static_cast<Uint8>(unit(value) * scale + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), static_cast<Uint8>(cover + 0.5f)};
}

void Batcher::Polygon(const Sprite* sprite, std::span<const Vertex> corners)
{
    const size_t count = std::min(corners.size(), kMostCorners);
    SDL_FPoint points[kMostCorners];
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = 0; i < count; ++i) {
        const Vec3 at = corners[i].position;
        const Vec2 point =
            Vec2(m_ToTarget[0]) * at.x + Vec2(m_ToTarget[1]) * at.y + Vec2(m_ToTarget[2]) * at.z + Vec2(m_ToTarget[3]);
        points[i] = {point.x, point.y};
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    if (!bounds.Overlaps(m_Visible) || m_Visible.Size().x < 1 || m_Visible.Size().y < 1)
        return;

    sprite = sprite ? sprite : m_White;
    const Atlas::Placement& place = m_Atlas.PlacementOf(m_Material == Material::Grey ? sprite->Grey() : *sprite);
    if (place.texture != m_Texture) {
        Flush();
        m_Texture = place.texture;
    }

    const int first = static_cast<int>(m_Vertices.size());
    SDL_Color color{};
    for (size_t i = 0; i < count; ++i) {
        if (i == 0 || corners[i].color != corners[i - 1].color)
            color = Encoded(corners[i].color * m_Color);
        const Vec2 uv = place.uvOrigin + place.uvSpan * corners[i].uv;
        m_Vertices.push_back({points[i], color, {uv.x, uv.y}});
    }
    for (int i = 2; i < static_cast<int>(count); ++i) {
        for (const int corner : {0, i - 1, i})
            m_Indices.push_back(first + corner);
    }
}

void Batcher::Flush()
{
    if (!m_Indices.empty() && m_Texture) {
        SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
    }
    m_Vertices.clear();
    m_Indices.clear();
}

} // namespace Engine
