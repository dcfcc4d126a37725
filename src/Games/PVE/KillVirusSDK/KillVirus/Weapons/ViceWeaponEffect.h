#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// The slides of a pair of wings, when the first side weapon takes the place of the plain ones.
class ViceWeaponEffect final : public Engine::Component {
public:
    static constexpr float kSlideSeconds = 1;

    void Bind(Engine::Fields& fields) override;

    /// Puts the wings far out to the sides.
    void Ready();
    /// Lets them fall behind.
    void FadeIn();
    /// Brings them in from the sides.
    void FadeOut();

private:
    Engine::Ref<Engine::SceneObject> _leftWing, _rightWing;
    float leftEndX = 0, rightEndX = 0;
};

} // namespace KillVirus
