#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace BlockPuzzle {

/// For a component of which a scene is expected to have one, and which is made on demand where it has none.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        using namespace Engine;
        if (mInstance)
            return mInstance;

        const std::vector<T*> all = Scenes::FindAll<T>();
        if (all.size() > 1)
            Log::Error("More than 1!");
        if (all.empty()) {
            SceneObject* holder = Scenes::FindObject(TypeName<T>());
            mInstance = (holder ? *holder : CreateObject(std::string(TypeName<T>()))).Add<T>();
        } else {
            mInstance = all.front();
        }
        return mInstance;
    }

private:
    static inline Engine::Ref<T> mInstance;
};

/// Makes `candidate` the instance unless another is alive, and answers whether it now is.
template <class T>
bool Claim(Engine::Ref<T>& instance, T& candidate)
{
    if (!instance)
        instance = candidate;
    return instance == &candidate;
}

/// Likewise, but a latecomer's object is destroyed.
template <class T>
bool ClaimOrLeave(Engine::Ref<T>& instance, T& candidate)
{
    const bool claimed = Claim(instance, candidate);
    if (!claimed)
        Engine::Destroy(candidate.Object());
    return claimed;
}

/// The instance, looked for in the scene if there is none yet. It may still be missing.
template <class T>
Engine::Ref<T> Sought(Engine::Ref<T>& instance)
{
    if (!instance)
        instance = Engine::Scenes::Find<T>();
    return instance;
}

} // namespace BlockPuzzle
