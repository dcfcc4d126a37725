#pragma once

#include "Engine/Scene/SceneObject.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// Counts down to the end of an effect, which may have gone with its parent by then.
class DelayDestroy {
public:
    DelayDestroy(Engine::SceneObject& object, float seconds) : m_GameObject(object), m_Second(seconds) {}

    /// Answers whether it is still waiting.
    bool OnUpdate(float deltaTime)
    {
        m_Second -= deltaTime;
        if (m_Second <= 0)
            Destroy();
        return m_Second > 0;
    }

    void Destroy()
    {
        if (m_GameObject)
            Engine::Destroy(std::exchange(m_GameObject, nullptr));
    }

private:
    Engine::Ref<Engine::SceneObject> m_GameObject;
    float m_Second;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
