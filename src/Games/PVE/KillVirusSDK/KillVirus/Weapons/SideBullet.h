#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"

namespace KillVirus {

/// What the pooled bullets of the side weapons share.
class SideBullet : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_moveSpeed", _moveSpeed); }

    void Initi(float damageValue) { _damageValue = damageValue; }

    /// From the bullet pool, at that place in the world; null if the pool has none.
    template <std::derived_from<SideBullet> T>
    static T* Spawn(std::string_view name, Engine::Vec3 position)
    {
        Engine::SceneObject* bullet = Take(name, position);
        return bullet ? &bullet->Get<T>() : nullptr;
    }

    /// Puts it on a point of a weapon, upright, to wait there until it is fired.
    void Mount(Engine::SceneObject& point);

protected:
    /// Moves it at its speed for this frame.
    void Advance(Engine::Vec3 direction);
    /// Adds to its scale at that rate a second, up to a limit.
    void Grow(float rate, float limit);
    /// Whether it is well clear of the play area.
    bool HasLeftField() const;
    void ReturnToPool();

    float _moveSpeed = 0;
    float _damageValue = 0;

private:
    static Engine::SceneObject* Take(std::string_view name, Engine::Vec3 position);

    void TriggerEntered(Engine::Collider& other) final;
    virtual void Touched(BaseVirus& virus) = 0;
};

} // namespace KillVirus
