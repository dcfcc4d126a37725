#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Games/PVE/Flitwing/FlyBirdGameManager.h"

namespace Flitwing {

/// Flies to the right, falls, and rises at a tap.
class Bird final : public Component {
public:
    // World units a second.
    static constexpr float kFlightSpeed = 4;
    static constexpr float kFlapSpeed = 5;

    void Bind(Fields& fields) override;

private:
    /// The object's sound sources, in their order.
    enum Sound { Flap, Hit, Point, Fall };

    void Created() override;
    void Tick() override;
    void CollisionEntered(Collider& other) override;
    void TriggerEntered(Collider& other) override;

    void Hover();
    void Fly();
    void Lean();

    Ref<Body> rigid;
    std::vector<AudioSource*> audioSourceList; // on the same object
    GameState state = GameState::MENU;         // the manager's, as of the last tick

    Ref<Animator> m_Figure;
    Ref<ParticleSystem> m_Puff, m_Sparkle, m_Feathers;
    Curve m_LeanBySpeed; // degrees, over the upward speed
    float m_Lean = 0;
};

} // namespace Flitwing
