#include "Engine/EngineComponents.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Registry.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Image.h"

namespace Engine {

void RegisterEngineComponents()
{
    RegisterComponents<AudioSource>();
    RegisterComponents<Camera, CanvasGroup, RectMask, SortingGroup, SpriteRenderer>();
    RegisterComponents<Image, RawImage>();
    RegisterComponents<Body, BoxCollider, CircleCollider, PolygonCollider, PickBox, PhysicsSettings>();
}

} // namespace Engine
