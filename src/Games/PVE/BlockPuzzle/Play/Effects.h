#pragma once

#include "Engine/Content/Fields.h"

namespace BlockPuzzle {

/// What is left of a cleared cell: it shrinks away.
class DestroyBlock final : public Engine::Component {
    void Activated() override;
    void DestroyObject() { Destroy(Object()); }
};

/// The trail that flies from a cleared line to the score.
class ScoreTuoWei final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("pos", pos); }
    void SetData(Engine::SceneObject& target) { TargetPoint = target; }

    Engine::Ref<Engine::SceneObject> TargetPoint;
    bool IsMove = true;

private:
    void Tick() override;

    Engine::Vec3 pos{0}; // its goal, in its parent's space
};

} // namespace BlockPuzzle
