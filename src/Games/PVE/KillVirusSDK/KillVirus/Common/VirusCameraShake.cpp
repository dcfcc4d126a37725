/*
 * Shakes the camera by a random direction and strength, one shake at a time.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusCameraShake.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tween.h"

namespace KillVirus {

using namespace Engine;

void VirusCameraShake::Shake()
{
    constexpr float kGreatestStrength = 0.5f;
    constexpr float kSeconds = 0.2f;
    if (!std::exchange(_isCanShake, false))
        return;

    // Without the root, shakes would crowd the center; with it, a draw of 0.25 gives radius 0.5.
    const float radius = glm::sqrt(Random::Float(0, 1)); // even over the disc
    const Vec3 strength = Rotated(kRight, Random::Float(0, 360)) * radius * kGreatestStrength;
    Engine::Shake(*this, strength, kSeconds).OnComplete([this] { _isCanShake = true; });
}

} // namespace KillVirus
