/*
 * Reads a smooth value off a list of points. At finds the piece that holds the time and bends its
 * straight line to fit the slopes that SlopeAt gives at both ends.
 */
#include "Engine/Tween/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Curve::Curve(std::initializer_list<Vec2> points) : m_Points(points)
{
    CheckOrder();
}

void Curve::CheckOrder() const
{
    // Equal times are refused too, since SlopeAt and At divide by the step between them.
    if (std::adjacent_find(m_Points.begin(), m_Points.end(), [](Vec2 a, Vec2 b) { return a.x >= b.x; }) !=
        m_Points.end())
        throw std::invalid_argument("expected [time, value] points with rising times");
}

float Curve::SlopeAt(size_t point) const
{
    const auto slopeAfter = [this](size_t i) {
        const Vec2 step = m_Points[i + 1] - m_Points[i];
        return step.y / step.x;
    };
    if (point == 0)
        return slopeAfter(0);
    const float before = slopeAfter(point - 1);
    if (point + 1 == m_Points.size())
        return before;
    // The harmonic mean is flat enough that neither neighbouring piece overshoots.
    const float after = slopeAfter(point);
    // Slopes of 1 and 3 give 1.5. A change of sign gives 0, which levels the curve at a peak.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::At(float time) const
{
    if (m_Points.empty())
        return time;
    size_t next = 0;
    while (next < m_Points.size() && m_Points[next].x <= time)
        ++next;
    if (next == 0 || next == m_Points.size())
        return (next == 0 ? m_Points.front() : m_Points.back()).y;

    const Vec2 from = m_Points[next - 1], step = m_Points[next] - from;
    const float t = (time - from.x) / step.x;
    const float bendIn = SlopeAt(next - 1) * step.x - step.y, bendOut = step.y - SlopeAt(next) * step.x;
    // The bend vanishes where t is 0 or 1, so the curve meets its points.
    return from.y + step.y * t + t * (1 - t) * Lerp(bendIn, bendOut, t);
}

} // namespace Engine
