/*
 * Registers the engine's component types with the content registry, one call for each group of
 * related types. Content can name them only after this has run.
 */
#include "Engine/EngineComponents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Registry.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Drawing/LineRenderer.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace Engine {

void RegisterEngineComponents()
{
    // The groups are by use, not by folder: `ParticleSystem` is declared under Drawing, yet stands
    // here with the animation types. A new component needs its header above and its name in one of
    // these lists.
    RegisterComponents<Animator, ParticleSystem, Timeline>();
    RegisterComponents<AudioSource>();
    RegisterComponents<Body, BoxCollider, CircleCollider, PolygonCollider, PickBox, PhysicsSettings>();
    RegisterComponents<Camera, CanvasGroup, LineRenderer, SortingGroup, SpriteRenderer>();
    RegisterComponents<Canvas, Image, RawImage, Text, GridLayout, HorizontalLayout, SizeFitter>();
    RegisterComponents<Button, InputField, PointerEvents, Slider>();
}

} // namespace Engine
