#pragma once

#include "Engine/Scene/Component.h"

namespace Synthetic2048 {

/// The trigger across the top of the container. A fruit may fall through it once; it may not stay or come back.
class EndLine final : public Engine::Component {
    void TriggerEntered(Engine::Collider& other) override;
    void TriggerStayed(Engine::Collider& other) override;
    void TriggerExited(Engine::Collider& other) override;

    double EndTime = 0; // the game time of the latest fruit's entry
};

} // namespace Synthetic2048
