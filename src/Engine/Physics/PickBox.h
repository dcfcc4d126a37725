#pragma once

#include "Engine/Content/Fields.h"

namespace Engine {

/// A box in space that `Physics::Pick` can hit. It takes no part in contacts or in the other queries.
class PickBox final : public Component {
public:
    void Bind(Fields& fields) override;

    /// How far along the ray, whose direction has length one, the box begins.
    std::optional<float> DistanceAlong(const Ray& ray) const;

    /// If there is none, it covers the object's rectangle, or else one cubic unit.
    std::optional<Vec3> size;
    Vec3 offset{0};

private:
    void Activated() override;
    void Deactivated() override;
};

} // namespace Engine
