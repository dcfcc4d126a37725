#pragma once

#include "Engine/Drawing/Groups.h"

namespace Synthetic2048 {

/// Keeps its object in line with the waiting fruit, and fades it out while none waits.
class AimGuide final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void LateTick() override;

    Engine::Ref<Engine::CanvasGroup> m_Group;
    float m_FadeSeconds = 0.15f;
};

} // namespace Synthetic2048
