/*
 * Measures and places the children of layout groups. ContentSize adds up what the children need,
 * and Arrange spreads them within the padded bounds by `align`. PreferredSize links nested
 * layouts, as a child with a layout is measured by its content. SizeFitter works the other way,
 * resizing its own object to fit.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/Widget.h"

namespace Engine {
namespace {

// Inactive and doomed children take no room and no index, so those left close up. Measuring and
// placing both go through here and so agree.
template <class Visitor>
int ForEachPlacedChild(const SceneObject& parent, Visitor visit)
{
    int count = 0;
    for (SceneObject& child : parent.Children()) {
        if (child.IsActive() && !child.IsDoomed())
            visit(child, count++);
    }
    return count;
}

int CountPlacedChildren(const SceneObject& parent)
{
    return ForEachPlacedChild(parent, [](SceneObject&, int) {});
}

Vec2 PreferredSize(SceneObject& object)
{
    // Padding lies on both sides, hence twice.
    if (const auto* layout = object.Find<LayoutGroup>())
        return layout->ContentSize() + 2.0f * layout->padding;
    const auto* widget = object.Find<Widget>();
    return widget ? widget->PreferredSize() : object.Rect().Size();
}

void Place(SceneObject& child, Vec2 lowerLeft, Vec2 size)
{
    child.Rect().SetSize(size);
    // The position is that of the pivot, so the pivot's share of the size is added to the corner.
    const Vec3 position(lowerLeft + size * child.Rect().Pivot(), child.LocalPosition().z);
    if (position != child.LocalPosition())
        child.SetLocalPosition(position);
}

} // namespace

void LayoutGroup::Bind(Fields& fields)
{
    fields("align", align);
    fields("padding", padding);
}

Box LayoutGroup::InnerBounds() const
{
    const Box bounds = Object().Rect().Bounds();
    return {bounds.min + padding, bounds.max - padding};
}

void HorizontalLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields("spacing", spacing);
    fields("controlChildSize", controlChildSize);
    fields("expandChildren", expandChildren);
}

Vec2 HorizontalLayout::SizeOf(SceneObject& child) const
{
    return controlChildSize ? PreferredSize(child) : child.Rect().Size();
}

Vec2 HorizontalLayout::ContentSize() const
{
    Vec2 content(0);
    ForEachPlacedChild(Object(), [&](SceneObject& child, int index) {
        const Vec2 size = SizeOf(child);
        content = {content.x + size.x + (index > 0 ? spacing : 0), glm::max(content.y, size.y)};
    });
    return content;
}

void HorizontalLayout::Arrange()
{
    const Box inner = InnerBounds();
    // Negative when the children do not fit; `align` then shares out the overflow, half on each
    // side at 0.5.
    const float spare = inner.Size().x - ContentSize().x;
    const int count = CountPlacedChildren(Object());
    // Children needing 240 in a width of 300 leave 60, which is 20 more for each of three.
    const float extra = expandChildren && count > 0 ? glm::max(spare, 0.0f) / static_cast<float>(count) : 0;

    float x = inner.min.x + (extra > 0 ? 0 : spare * align.x);
    ForEachPlacedChild(Object(), [&](SceneObject& child, int) {
        const Vec2 wanted = SizeOf(child);
        const Vec2 slot(wanted.x + extra, inner.Size().y);
        const Vec2 size = controlChildSize && expandChildren ? slot : wanted;
        // The child is aligned within its slot, which is taller, and perhaps wider, than the child
        // itself.
        Place(child, Vec2(x, inner.min.y) + (slot - size) * align, size);
        x += slot.x + spacing;
    });
}

void GridLayout::Bind(Fields& fields)
{
    LayoutGroup::Bind(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    // The layout divides by `columns`, so zero must not get through.
    if (columns < 1)
        throw std::invalid_argument("a grid needs a column");
}

Vec2 GridLayout::ContentSize() const
{
    const int count = CountPlacedChildren(Object());
    // Rounds the rows up: seven children in three columns need three rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // One gap fewer than cells. With no children this would be minus the spacing, hence the floor
    // of 0.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f);
}

void GridLayout::Arrange()
{
    const Vec2 content = ContentSize();
    // The lower left corner of the top left cell, from which later rows go down.
    const Vec2 first = InnerBounds().At(align) - content * align + Vec2(0, content.y - cellSize.y);
    ForEachPlacedChild(Object(), [&](SceneObject& child, int index) {
        Place(child, first + Vec2(index % columns, -(index / columns)) * (cellSize + spacing), cellSize);
    });
}

void SizeFitter::Bind(Fields& fields)
{
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void SizeFitter::LateTick()
{
    RectTransform& rect = Object().Rect();
    // Takes the preferred size only on the axes that are switched on.
    const Vec2 size = glm::mix(rect.Size(), PreferredSize(Object()), glm::bvec2(horizontal, vertical));
    if (size == rect.Size())
        return;
    rect.SetSize(size);
    // The layout may already have placed its children for the old size in this frame.
    if (auto* layout = Object().Find<LayoutGroup>(); layout && layout->IsLive())
        layout->Arrange();
}

} // namespace Engine
