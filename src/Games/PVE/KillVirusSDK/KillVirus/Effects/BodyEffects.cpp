/*
 * Two effects that run every frame on a virus: a short swell after a hit, and a steady wobble of
 * its ring.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/BodyEffects.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"

namespace KillVirus {

using namespace Engine;

void VirusHurtEffect::StartHurtEffect()
{
    constexpr float kSwell = 1.06f;
    // Hits during a swell neither enlarge it nor restart its count.
    if (!std::exchange(_isScale, true))
        Object().Get<BaseVirus>().SetSizeFactor(SizeCause::Hit, kSwell);
}

void VirusHurtEffect::Activated()
{
    _isScale = false;
    _count = 0;
}

void VirusHurtEffect::Tick()
{
    constexpr int kFrames = 4;
    // The size goes back on the fourth Tick after the hit.
    if (!_isScale || ++_count < kFrames)
        return;
    Object().Get<BaseVirus>().SetSizeFactor(SizeCause::Hit, 1);
    _isScale = false;
    _count = 0;
}

void VirusEffect::Activated()
{
    _phase = Random::Float(0, glm::two_pi<float>());
}

void VirusEffect::Tick()
{
    constexpr float kRadiansPerSecond = 8;
    _totalTime += kRadiansPerSecond * Time::Delta();
    const float angle = _totalTime + _phase;
    // Sine and cosine put width and height a quarter cycle apart; each stays between 0.95 and
    // 1.05.
    ring->SetLocalScale({1 + std::sin(angle) * _scaleOffset, 1 + std::cos(angle) * _scaleOffset, 1});
}

} // namespace KillVirus
