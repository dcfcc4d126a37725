#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {

/// A smooth line through points of time and value, authored as `[[0, 0], [0.7, 1.2], [1, 1]]`. It never swings beyond
/// its points, and is level before the first and after the last. Without points, the value is the time.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points);

    float At(float time) const;

private:
    friend class Fields;
    void CheckOrder() const;
    float SlopeAt(size_t point) const;

    std::vector<Vec2> m_Points;
};

template <>
inline void Fields::Visit(Curve& curve)
{
    Visit(curve.m_Points);
    curve.CheckOrder();
}

} // namespace Engine
