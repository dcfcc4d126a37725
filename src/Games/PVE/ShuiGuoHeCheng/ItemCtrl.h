#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Synthetic2048 {

using namespace Engine;

/// A fruit from above, until it has passed the end line.
inline constexpr int kFallingLayer = 5;
/// A fruit that has passed the end line or was made by a merge. It must not touch the line.
inline constexpr int kPileLayer = 13;

enum class BallState {
    birth, // waiting, or made by a merge
    drop,  // let go by the player
};

/// A fruit. Two of one level that touch become one of the next.
class ItemCtrl final : public Component {
public:
    /// Shows the bump effect at a point of the container.
    static void PlayCollisionPr(float x, float y);

    int lv = 0;
    float Scale = 0;    // set on those that come from above
    bool Coled = false; // used up by a merge, and gone at the end of the frame
    BallState currentstate = BallState::birth;

private:
    void PhysicsTick() override;
    void CollisionEntered(Collider& collider) override;
    void MergeWith(ItemCtrl& other, Vec3 midpoint);
};

/// Sounds at its fruit's first contact.
class PlayDropAudio final : public Component {
    void CollisionEntered(Collider&) override;
};

} // namespace Synthetic2048
