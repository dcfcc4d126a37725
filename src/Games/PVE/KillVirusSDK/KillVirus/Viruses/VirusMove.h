#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// Carries a virus through the play area: off the sides and the top, and from below the bottom back in at the top.
class VirusMove final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_radius", _radius); }

    /// Begins a life. The virus must already have its scale.
    void Initi(float speed, Engine::Vec3 direction);
    /// Replaces the multiplier of the last call.
    void SpeedUp(float mul);
    /// Halves the speed for a few seconds.
    void Palsy();
    /// At the present scale.
    float Radius() const { return _radius * Object().LocalScale().x; }

    /// In units a second, with every multiplier in it: each one divides out its last value and multiplies in its next.
    float Speed = 0;
    float OriginSpeed = 0;
    Engine::Vec3 MoveDirection{0};
    /// How far it sinks below the bottom before it comes back, and how far above the top it does.
    float BorderRadius = 0;
    /// False while it is held in place.
    bool IsUpdate = false;
    /// Whether it steers towards the ship.
    bool IsTracking = false;

private:
    void Tick() override;
    void SteerToShip();
    void UpdatePalsy();
    void Advance();

    float _radius = 1;
    float _speedMul = 1;
    float _palsyMul = 1;
    float _totalTime = 0; // of palsy left
    bool _isPalsy = false;
};

/// Turns a virus away from another that it touches.
class VirusCollision final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_virusMove", _virusMove); }

    /// Whether it has fully entered the play area.
    bool IsCanCollision() const;

private:
    void TriggerEntered(Engine::Collider& other) override;

    Engine::Ref<VirusMove> _virusMove;
};

} // namespace KillVirus
