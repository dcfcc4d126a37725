/*
 * Moves an object round an ellipse about its starting place, setting its position each physics
 * tick from an angle and not from its last position.
 */
#include "Games/PVE/BingGo/View/FloatingObj.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace BINGGOGAME {

using namespace Engine;

void FloatingObj::Bind(Fields& fields)
{
    fields("offset", offset);
    fields("frequency", frequency);
    fields("playAwake", playAwake);
}

void FloatingObj::Created()
{
    // Zero would be divided by below, so it becomes one second a turn.
    if (std::abs(frequency) < glm::epsilon<float>())
        frequency = 1;
    originPosition = Object().LocalPosition();
    // A random start keeps several of these from moving in step.
    tick = Random::Float(0, glm::two_pi<float>());
    // A frequency of 4 gives about 1.57 radians a second.
    amplitude = glm::two_pi<float>() / frequency;
    animate = playAwake;
}

void FloatingObj::PhysicsTick()
{
    if (!animate)
        return;
    tick += Time::Delta() * amplitude;
    Object().SetLocalPosition(originPosition + Vec3(Vec2(std::cos(tick), std::sin(tick)) * offset, 0));
}

void FloatingObj::Restart(bool moving)
{
    Object().SetLocalPosition(originPosition);
    animate = moving;
}

} // namespace BINGGOGAME
