/*
 * Files each component type under its short and its qualified name, and leaves a clash of names to
 * be reported when somebody looks one up.
 */
#include "Engine/Content/Registry.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>

namespace Engine {
namespace {

std::map<std::string_view, std::set<const ComponentType*>>& TypesByName()
{
    // Made on first use, so it is ready even for a registration that runs before `main`.
    static std::map<std::string_view, std::set<const ComponentType*>> types;
    return types;
}

} // namespace

void RegisterComponent(const ComponentType& type)
{
    TypesByName()[type.name].insert(&type);
    // Where both names are equal, the set keeps a single entry and the name stays unambiguous.
    TypesByName()[type.qualifiedName].insert(&type);
}

const ComponentType& ComponentTypeNamed(std::string_view name)
{
    const auto entry = TypesByName().find(name);
    if (entry == TypesByName().end())
        throw std::invalid_argument(fmt::format("unknown component type \"{}\"", name));

    const ComponentType& type = **entry->second.begin();
    if (entry->second.size() > 1)
        throw std::invalid_argument(fmt::format("\"{}\" needs its namespace, as in \"{}\"", name, type.qualifiedName));
    return type;
}

} // namespace Engine
