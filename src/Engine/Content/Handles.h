#pragma once

#include <memory>

namespace Engine {

class AudioClip;
class SceneObject;
class Sprite;

// A resource lives for as long as someone holds it.
using SpritePtr = std::shared_ptr<const Sprite>;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
/// The root of an object tree that is in no scene and is only ever copied.
using Template = std::shared_ptr<const SceneObject>;

} // namespace Engine
