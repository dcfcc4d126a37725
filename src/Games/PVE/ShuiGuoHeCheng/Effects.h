#pragma once

#include "Engine/Content/Fields.h"

namespace Synthetic2048 {

using namespace Engine;

/// The copies of one effect, and those of them that are idle.
class EffectPool {
public:
    /// Answers a copy that is active and has all of its time before it.
    SceneObject& Take();
    void Save(SceneObject& effect);

    Template source;
    Ref<SceneObject> parent;

private:
    std::vector<Ref<SceneObject>> m_Idle;
};

/// Puts an effect at a point of its parent.
void Place(SceneObject& effect, Vec3 position, float scale = 1);

/// Hands its object back to the play controller once it has been shown for its time.
class EffectTimer : public Component {
public:
    const float Timers; // game seconds
    float TotalTimer = 0;

protected:
    explicit EffectTimer(float seconds) : Timers(seconds) {}

private:
    void Tick() final;
    virtual void Return() = 0;
};

/// On the puff where a fruit is let go.
class PrItem final : public EffectTimer {
public:
    PrItem() : EffectTimer(5) {}

private:
    void Return() override;
};

/// On the ripple where a finger is lifted.
class DianjiPrItem final : public EffectTimer {
public:
    DianjiPrItem() : EffectTimer(3) {}

private:
    void Return() override;
};

/// On the stars where the dropped fruit bumps into one of another kind.
class PZPrItem final : public EffectTimer {
public:
    PZPrItem() : EffectTimer(3) {}

private:
    void Return() override;
};

} // namespace Synthetic2048
