/*
 * Slides a pair of wings by tweens between far-off positions and their end points. `Ready` sets
 * the starting place to the sides from which `FadeOut` brings them in, while `FadeIn` moves them
 * down from wherever they are.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/ViceWeaponEffect.h"

#include "Engine/Tween/Tween.h"

namespace KillVirus {

using namespace Engine;

namespace {

constexpr float kAway = 8;

} // namespace

void ViceWeaponEffect::Bind(Fields& fields)
{
    fields("_leftWing", _leftWing);
    fields("_rightWing", _rightWing);
    fields("leftEndX", leftEndX);
    fields("rightEndX", rightEndX);
}

void ViceWeaponEffect::Ready()
{
    // Only x and z are set; each wing keeps its own height.
    _leftWing->SetLocalPosition({-kAway, _leftWing->LocalPosition().y, 0});
    _rightWing->SetLocalPosition({kAway, _rightWing->LocalPosition().y, 0});
}

void ViceWeaponEffect::FadeIn()
{
    MoveLocalY(_leftWing, -kAway, kSlideSeconds);
    MoveLocalY(_rightWing, -kAway, kSlideSeconds);
}

void ViceWeaponEffect::FadeOut()
{
    MoveLocalX(_leftWing, leftEndX, kSlideSeconds);
    MoveLocalX(_rightWing, rightEndX, kSlideSeconds);
}

} // namespace KillVirus
