#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"

namespace KillVirus {

/// The `T` of an object from the effect pool, or null if the pool has none.
template <class T>
T* TakeEffect(std::string_view name)
{
    Engine::SceneObject* object = EffectPools::Instance().Spawn(name);
    return object ? &object->Get<T>() : nullptr;
}

/// The same, placed upright at the centre of `parent`, which it then follows.
template <class T>
T* AttachEffect(std::string_view name, Engine::SceneObject& parent)
{
    T* effect = TakeEffect<T>(name);
    if (effect) {
        Engine::SceneObject& object = effect->Object();
        object.SetParent(parent, Engine::Keep::Local);
        object.SetLocalPosition(Engine::Vec3(0));
        object.SetLocalRotation(Engine::kNoRotation);
    }
    return effect;
}

/// Gives an effect back, if there is one, and forgets it.
template <class T>
void ReturnEffect(Engine::Ref<T>& effect)
{
    if (T* held = std::exchange(effect, nullptr).Get())
        EffectPools::Instance().DeSpawn(held->Object());
}

template <class T>
void ReturnEffects(std::vector<Engine::Ref<T>>& effects)
{
    for (Engine::Ref<T>& effect : effects)
        ReturnEffect(effect);
    effects.clear();
}

} // namespace KillVirus
