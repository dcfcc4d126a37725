/*
 * Projects each graphic's polygons to target pixels and gathers them in one vertex and index list
 * until a sprite lies in another texture, when Flush hands them to SDL. Draw walks the items in
 * their order and sets the scope, matrix, material and colour that Polygon reads when the graphic
 * calls back into it. For the software renderer, long triangles are quartered until they are short
 * enough.
 */
#include "Engine/Drawing/Batcher.h"

#include "Engine/Os/Device.h"

#include <cmath>
#include <numeric>

namespace Engine {
namespace {

/// The software renderer multiplies a triangle's area by its texels' positions in 32 bits. With longer sides that
/// can overflow, and it then reads far outside the texture.
constexpr float kLongestSoftwareSide = 256;

bool SuitsSoftware(const Box& bounds)
{
    return glm::max(bounds.Size().x, bounds.Size().y) <= kLongestSoftwareSide;
}

SDL_Vertex Midway(const SDL_Vertex& a, const SDL_Vertex& b)
{
    const auto point = [](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    const auto channel = [&](Uint8 SDL_Color::*of) { return std::midpoint(a.color.*of, b.color.*of); };
    return {point(a.position, b.position),
            {channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)},
            point(a.tex_coord, b.tex_coord)};
}

} // namespace

Batcher::Batcher(SDL_Renderer* renderer, Atlas& atlas) : m_Renderer(renderer), m_Atlas(atlas)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    m_IsSoftware = info.flags & SDL_RENDERER_SOFTWARE;
}

size_t Batcher::Draw(const DrawList& list, const Sprite& white, float magnification)
{
    m_White = &white;
    // Screen y runs upwards and target y downwards, hence the turned sign.
    m_ScreenToTarget = {kRight * magnification, -kUp * magnification, kForward,
                        Vec3(Screen::ToWindow({0, 0}) * magnification, 0)};
    // Scopes are told apart by address, and one of an earlier list may have lain at the same one.
    m_Scope = nullptr;
    m_DrawCalls = 0;

    // A wide window keeps its bars at the sides.
    m_Visible = Transformed(m_ScreenToTarget, {Vec2(0), Screen::Size()});
    const glm::ivec2 min = glm::round(m_Visible.min), max = glm::round(m_Visible.max);
    const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(m_Renderer, &clip);

    for (const DrawList::Item& item : list.Items()) {
        const DrawList::Scope& scope = list.ScopeOf(item);
        if (!item.graphic || item.graphic->color.a * scope.tint.a <= 0)
            continue;
        if (&scope != m_Scope)
            EnterScope(list, scope);

        m_ToTarget = Compose(m_WorldToTarget, item.object->LocalToWorld());
        m_Material = item.graphic->material;
        // SetColor multiplies by the scope's tint, so the scope must be entered first.
        SetColor(item.graphic->color);
        Guarded(*item.object, [&] { item.graphic->Draw(*this); });
    }
    // SDL applies the clip in force at each call, so the last batch has to go before it is lifted.
    Flush();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return m_DrawCalls;
}

void Batcher::EnterScope(const DrawList& list, const DrawList::Scope& scope)
{
    const Affine effect{kRight * scope.zoom, kUp * scope.zoom, kForward, Vec3(scope.shift, 0)};
    // Read from the right: world to screen, then the zoom about the screen's origin and the shift,
    // which is itself not zoomed, then target pixels.
    m_WorldToTarget = Compose(Compose(m_ScreenToTarget, effect), list.WorldToScreen(scope));
    m_Scope = &scope;
}

Painter::Facing Batcher::ViewerAxes() const
{
    // The rows of the matrix are the target's axes as the present space sees them.
    const auto row = [this](int i) { return Normalized(Vec3(m_ToTarget[0][i], m_ToTarget[1][i], m_ToTarget[2][i])); };
    // Target y points down, so its row is negated to give the viewer's up.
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
    // Premultiplied, additive drawing is plain drawing with an alpha of 0: red at alpha 0.5
    // becomes 128, 0, 0, 128 when normal and 128, 0, 0, 0 when additive. Without premultiplied
    // colours both come out as 255, 0, 0, 128.
    const float cover = m_Material == Material::Additive && m_Atlas.IsPremultiplied() ? 0 : 255 * alpha;
    const auto channel = [&](float value) { return static_cast<Uint8>(unit(value) * scale + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), static_cast<Uint8>(cover + 0.5f)};
}

void Batcher::Polygon(const Sprite* sprite, std::span<const Vertex> corners)
{
    const size_t count = std::min(corners.size(), kMostCorners);
    SDL_FPoint points[kMostCorners];
    // Inside out, so that the first point sets both ends.
    Box bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (size_t i = 0; i < count; ++i) {
        const Vec3 at = corners[i].position;
        const Vec2 point =
            Vec2(m_ToTarget[0]) * at.x + Vec2(m_ToTarget[1]) * at.y + Vec2(m_ToTarget[2]) * at.z + Vec2(m_ToTarget[3]);
        points[i] = {point.x, point.y};
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    // Tested before PlacementOf, so that a sprite out of sight is not uploaded.
    if (!bounds.Overlaps(m_Visible) || m_Visible.Size().x < 1 || m_Visible.Size().y < 1)
        return;

    sprite = sprite ? sprite : m_White;
    const Atlas::Placement& place = m_Atlas.PlacementOf(m_Material == Material::Grey ? sprite->Grey() : *sprite);
    if (place.texture != m_Texture) {
        // Flush draws with m_Texture, so it must run before the change.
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
    // A fan around the first corner, which suits a convex outline: four corners give 0 1 2 and 0 2
    // 3.
    for (int i = 2; i < static_cast<int>(count); ++i) {
        if (m_IsSoftware && !SuitsSoftware(bounds))
            AddInPieces(m_Vertices[first], m_Vertices[first + i - 1], m_Vertices[first + i]);
        else
            for (const int corner : {0, i - 1, i})
                m_Indices.push_back(first + corner);
    }
}

// The corners come by value because m_Vertices grows here and may move. Each level halves the
// bounds: a longest side of 1000 becomes 500, then 250, which suits, so that triangle ends up as
// at most 16 pieces.
void Batcher::AddInPieces(SDL_Vertex a, SDL_Vertex b, SDL_Vertex c, int depth)
{
    constexpr int kDeepest = 8; // what is still too large then is no sound shape
    const Vec2 p(a.position.x, a.position.y), q(b.position.x, b.position.y), r(c.position.x, c.position.y);
    const Box bounds{glm::min(p, glm::min(q, r)), glm::max(p, glm::max(q, r))};
    // Pieces out of sight end here, so that a huge shape does not multiply fourfold at every
    // level.
    if (!bounds.Overlaps(m_Visible) || depth > kDeepest)
        return;

    if (SuitsSoftware(bounds)) {
        const int first = static_cast<int>(m_Vertices.size());
        m_Vertices.insert(m_Vertices.end(), {a, b, c});
        m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2});
        return;
    }
    const SDL_Vertex ab = Midway(a, b), bc = Midway(b, c), ca = Midway(c, a);
    AddInPieces(a, ab, ca, depth + 1);
    AddInPieces(ab, b, bc, depth + 1);
    AddInPieces(ca, bc, c, depth + 1);
    AddInPieces(ab, bc, ca, depth + 1);
}

void Batcher::Flush()
{
    // With a null texture SDL would fill the triangles with plain colour; they are dropped
    // instead.
    if (!m_Indices.empty() && m_Texture) {
        SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           m_Indices.data(), static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
    }
    m_Vertices.clear();
    m_Indices.clear();
}

} // namespace Engine
