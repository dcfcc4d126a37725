#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// Lets a pickup drift, off the sides and the top, until it is lost below the bottom.
class VirusPropMove final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Draws its direction.
    void Initi();

private:
    void Tick() override;

    float _speed = 0;
    float _radius = 0;
    float _borderRadius = 0; // how far below the bottom it is lost
    Engine::Vec3 _moveDir{0};
};

} // namespace KillVirus
