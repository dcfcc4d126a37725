#pragma once

#include "Engine/Drawing/LineRenderer.h"

namespace BrenkoGameSDK::Games::SquareRoad {

/// The line along a chain: a white core on a band of the chain's colour.
class SelectedLine {
public:
    explicit SelectedLine(Engine::SceneObject& boardRoot);

    void AddPoint(Engine::Vec3 position, int color);
    void RemoveLastPoint();
    void Reset();

private:
    Engine::Ref<Engine::SceneObject> m_Entity, m_EntityBG;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer, m_LineRendererBG;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
