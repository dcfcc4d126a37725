/*
 * Short effects from the pool: a hit mark, a blast, and fragments thrown from an explosion. Most
 * of the motion is handed to tweens when an object is activated or set up. Since the objects are
 * reused, each start must set again what the last use changed.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bursts.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PooledEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

namespace KillVirus {

using namespace Engine;

namespace {

void DrawScale(SceneObject& object, float least, float most)
{
    const float scale = Random::Float(least, most);
    object.SetLocalScale({scale, scale, 1});
}

} // namespace

void HitScaleEffect::Bind(Fields& fields)
{
    fields("duration", duration);
    fields("_hitSprites", _hitSprites);
    fields("_hit", _hit);
    fields("_star", _star);
}

void HitScaleEffect::Activated()
{
    constexpr float kLastScale = 0.2f, kSmallestStar = 0.6f, kStarDistance = 0.4f;
    Scale(*this, {kLastScale, kLastScale, 1}, duration);
    _hit->sprite = Random::Pick(_hitSprites);

    DrawScale(_star, kSmallestStar, 1);
    const int angle = Random::Int(0, 360);
    // One angle both places and turns the star, so it points away from the centre at a distance of
    // 0.4.
    _star->SetLocalPosition(Rotated(kStarDistance * kRight, angle));
    _star->SetLocalAngle(angle);
}

void ExplosiveEffect::Activated()
{
    constexpr float kSeconds = 0.5f;
    // Grows from nothing to full size, and goes back to the pool only when the tween is complete.
    Scale(*this, 1, kSeconds).From(Vec3(0)).OnComplete([this] { EffectPools::Instance().DeSpawn(Object()); });
}

void VirusFragmentEffect::Initi(int index)
{
    constexpr float kFadeSeconds = 0.4f;
    _spriteRenderer->sprite = VirusSpritesMrg::Instance().GetFragmentSprite(index);
    // The last use faded the sprite out, so a reused fragment would start invisible without this.
    _spriteRenderer->color = kWhite;
    Object().SetLocalAngle(Random::Float(0, 360));
    Fade(_spriteRenderer, 0, kFadeSeconds);
}

void VirusFragmentMrg::Initi(int index, int count)
{
    constexpr float kSmallest = 0.2f, kLargest = 0.5f, kNearest = 1.5f, kFarthest = 2, kFlightSeconds = 0.2f;
    ReturnEffects(_fragments);
    for (int i = 0; i < count; ++i) {
        if (auto* fragment = AttachEffect<VirusFragmentEffect>("Fragment", Object())) {
            _fragments.emplace_back(fragment);
            DrawScale(fragment->Object(), kSmallest, kLargest);
            const Vec3 direction = Rotated(kRight, Random::Int(0, 360));
            // The flight takes 0.2 seconds and the fade 0.4, so a fragment comes to rest while it
            // is still fading.
            MoveLocal(*fragment, direction * Random::Float(kNearest, kFarthest), kFlightSeconds);
            fragment->Initi(index);
        }
    }
}

void VirusFragmentMrg::Deactivated()
{
    if (!Object().IsActive()) // rather than going with the scene, and the pool with it
        ReturnEffects(_fragments);
}

void VirusAutoDespawn::Tick()
{
    // Counts from the latest activation, which sets the time to zero.
    _totalTime += Time::Delta();
    if (_totalTime >= _delayTime)
        EffectPools::Instance().DeSpawn(Object());
}

} // namespace KillVirus
