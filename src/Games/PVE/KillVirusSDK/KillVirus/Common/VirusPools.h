#pragma once

#include "Engine/Content/Fields.h"
#include "Tool/Pools/Bin.h"
#include "Tool/Singleton.h"

#include <map>

namespace KillVirus {

/// A bin for each of a list of templates, under the template's name.
class NamedBins {
public:
    /// An active copy, placed and scaled as it was when it came back. Null, with an error, if there is no such bin.
    Engine::SceneObject* Spawn(std::string_view name);
    /// The same, moved to a place in the world.
    Engine::SceneObject* Spawn(std::string_view name, Engine::Vec3 position);
    /// Ends the copy's life; one that is already idle is left alone. An object whose name is no bin's is destroyed.
    void DeSpawn(Engine::SceneObject& copy);

protected:
    void BindTemplates(Engine::Fields& fields, std::string_view listName);
    /// Takes one template a frame, the first at once. A bin does not exist before its turn.
    Engine::Routine FillBins(Engine::Ref<Engine::SceneObject> home);

private:
    std::vector<Engine::Template> m_Templates;
    int _originCount = 1; // copies made ahead of each template
    std::map<std::string, Tool::Bin, std::less<>> _cache;
};

template <class T>
class ShooterPool : public Tool::Singleton<T>, public NamedBins {
public:
    void Bind(Engine::Fields& fields) final { BindTemplates(fields, T::kListName); }

private:
    // Not `Started`: a play can end, and ask for its last effect, before its first frame.
    void Created() final { this->StartRoutine(FillBins(this->Object())); }
};

class BulletPools final : public ShooterPool<BulletPools> {
public:
    static constexpr std::string_view kListName = "_bulletList";
};

class EffectPools final : public ShooterPool<EffectPools> {
public:
    static constexpr std::string_view kListName = "_effectList";
};

/// Pickups, their icons and the flying coins.
class PropPools final : public ShooterPool<PropPools> {
public:
    static constexpr std::string_view kListName = "_propsList";
};

} // namespace KillVirus
