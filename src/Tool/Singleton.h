#pragma once

#include "Engine/Scene/Scenes.h"

#include <mutex>

namespace Tool {

/// Base of a component that others reach by its type: `class Sounds final : public Singleton<Sounds>`.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The one that was handed out before, while it exists; else the scene's; else a new one on an object of its own.
    static T& Instance()
    {
        const std::scoped_lock lock(_lock);
        if (!_instance) {
            _instance = FindOrCreate();
            if (PersistBetweenScenes)
                Engine::Scenes::KeepAcrossScenes(_instance->Object());
        }
        return *_instance;
    }

    /// Read at the moment an instance is chosen.
    static inline bool PersistBetweenScenes = false;

private:
    /// Of several in the scene the first is kept, and the objects of the others are destroyed.
    static T& FindOrCreate()
    {
        const std::vector<T*> found = Engine::Scenes::FindAll<T>();
        if (found.empty())
            return Engine::CreateObject("[singleton]" + std::string(Engine::TypeName<T>())).Add<T>();

        for (T* other : found) {
            if (&other->Object() != &found.front()->Object())
                Destroy(other->Object());
        }
        return *found.front();
    }

    static inline Engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock; // a new instance may ask for itself when it is created
};

} // namespace Tool
