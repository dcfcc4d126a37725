#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

void RegisterComponent(const ComponentType& type);

/// Lets scenes and templates name these classes: by their own name, or as "Namespace::Name" where two share one.
/// Registering a class again does no harm.
template <class... Types>
void RegisterComponents()
{
    (RegisterComponent(kComponentType<Types>), ...);
}

/// Throws if no class, or more than one, has that name.
const ComponentType& ComponentTypeNamed(std::string_view name);

} // namespace Engine
