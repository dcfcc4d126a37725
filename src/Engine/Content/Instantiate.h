#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// A copy of an object and all below it, outside every scene: nothing in it wakes until it is added to one.
/// Bound fields are copied; references into the tree follow the copy, and others stay.
std::unique_ptr<SceneObject> CopyOf(const SceneObject& source);

/// Puts a copy, under the same name and at the same local placement, under `parent` or at the top of the scene.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, SceneObject& parent);
/// These throw if there is no template.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);
SceneObject& Instantiate(const Template& source, SceneObject& parent);

} // namespace Engine
