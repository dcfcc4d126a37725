#pragma once

#include "Engine/Content/Fields.h"

namespace BINGGOGAME {

/// A decoration that drifts round an ellipse.
class FloatingObj final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    // Both put it back where it began.
    void Play() { Restart(true); }
    void Stop() { Restart(false); }

private:
    void Created() override;
    void PhysicsTick() override;
    void Restart(bool moving);

    Engine::Vec2 offset{0}; // the ellipse's radii
    float frequency = 1;    // seconds for one turn
    bool playAwake = true;

    Engine::Vec3 originPosition{0};
    float tick = 0;      // radians
    float amplitude = 0; // radians per second
    bool animate = false;
};

} // namespace BINGGOGAME
