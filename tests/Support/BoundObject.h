#pragma once

#include "Engine/Content/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Testing {

/// What the component has bound to that field, shown or not. Throws if that is nothing.
inline Engine::SceneObject& BoundObject(Engine::Component& component, std::string_view field)
{
    struct FieldFinder final : Engine::Fields {
        bool Enter(std::string_view name) override { return name == wanted; }
        Link Reference(Link link, ComponentPicker) override
        {
            found = link.object;
            return link;
        }

        std::string_view wanted;
        Engine::Ref<Engine::SceneObject> found;
    } finder;
    finder.wanted = field;
    component.Bind(finder);
    return finder.found;
}

} // namespace Testing
