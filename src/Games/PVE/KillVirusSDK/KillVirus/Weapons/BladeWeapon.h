#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"

namespace KillVirus::ViceWeapon {

/// Four blades that fan out and spin. Its object has the body to which their colliders report.
class VirusVice8MiniCanon final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Folds and hides the blades at once.
    void Initi();
    /// Spreads the blades, which cut once they are out.
    void FadeOut();
    /// Folds the blades, which cut until they are in.
    void FadeIn();
    void SetDotAlpha(float alpha) { _dotRenderer->color = Engine::kWhite.WithAlpha(alpha); }

private:
    static constexpr int kBlades = 4;
    using Places = std::array<Engine::Vec3, kBlades>;

    void Tick() override;
    void TriggerEntered(Engine::Collider& other) override;

    Engine::Routine FadeOut(float duration);
    Engine::Routine FadeIn(float duration);
    Places BladePlaces() const;
    /// `extent` is 0 for folded and 1 for spread.
    void ShowExtent(float extent);

    Engine::Ref<Engine::Animator> leafAnimator;
    Engine::Ref<Engine::SpriteRenderer> _dotRenderer, _leafRenderer;
    Engine::Ref<Engine::SceneObject> leafTransform, dartTransform;
    std::array<Engine::Ref<Engine::SceneObject>, kBlades> dartLeafTransform;
    float leafRotateSpeed = 0, dartRotateSpeed = 0; // degrees a second, reached in one second
    float _curLeafSpeed = 0, _curDartSpeed = 0;
    bool _isFadeOut = false; // cutting
};

/// Charges, pushes two blade sets out ahead of the ship, holds them there, and takes them back.
class VirusVice8Weapon final : public BaseVirusViceWeapon {
public:
    void Bind(Engine::Fields& fields) override;
    /// A cycle that is under way goes on beside the next.
    void Initi() override;
    void ReIniti() override { StopAllRoutines(); }
    void OnUpdate() override;

private:
    Engine::Routine FadeOut();
    Engine::Routine FadeIn();
    Engine::Routine DoDotAlpha();
    Engine::Routine DoMoveX(float leftX, float rightX, float duration) { return MoveWings(0, leftX, rightX, duration); }
    Engine::Routine DoMoveY(float leftY, float rightY, float duration) { return MoveWings(1, leftY, rightY, duration); }
    Engine::Routine MoveWings(int axis, float left, float right, float duration);

    Engine::Ref<VirusVice8MiniCanon> _leftMiniCanon, _rightMiniCanon;
    Engine::Ref<Engine::SceneObject> _leftWing, _rightWing;
    float _chargeEnergyDuration = 1;
    float _shootDuration = 1;
    bool _isEnergyFull = false; // a cycle is running
    bool _isShoot = false;      // the blades are held out
    float _totalTime = 0;       // of that hold left
};

} // namespace KillVirus::ViceWeapon
