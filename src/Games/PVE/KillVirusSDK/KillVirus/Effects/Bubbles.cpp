/*
 * Surrounds a virus with a random number of pooled dots that pulse in size. The manager takes the
 * dots, places them and keeps references to them, so that it can recolour them or give them back
 * when it is set up again. Each dot then changes its own scale in Tick.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bubbles.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PooledEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

namespace KillVirus {

using namespace Engine;

void BubbleEffect::Initi(float minScale, float maxScale, ColorLevel index, int sortIndex)
{
    _minScale = minScale;
    _maxScale = maxScale;
    _isZoomOut = Random::Int(0, 2) == 0;
    // A random start size and direction keep the dots from pulsing in step.
    _curScale = Random::Float(minScale, maxScale);
    Object().SetLocalScale({_curScale, _curScale, 1});
    SetSprite(index);
    _spriteRenderer->order = sortIndex;
}

void BubbleEffect::SetSprite(ColorLevel index)
{
    _spriteRenderer->sprite = VirusSpritesMrg::Instance().GetDotSprite(index);
}

void BubbleEffect::Tick()
{
    _curScale += _isZoomOut ? Time::Delta() : -Time::Delta();
    // The direction flips only once a limit is reached, so the scale may pass it by one frame's
    // step.
    _isZoomOut = _isZoomOut ? _curScale < _maxScale : _curScale <= _minScale;
    Object().SetLocalScale({_curScale, _curScale, 1});
}

void BubbleEffectMrg::Initi(int sortIndex, SplitLevel splitLevel, ColorLevel colorLevel)
{
    constexpr std::array kPercentWithout{80, 20, 15, 10, 5};
    constexpr int kFewest = 3, kMost = 5;
    constexpr float kNearest = 1, kFarthest = 1.3f, kSmallest = 0.1f, kLargest = 1.2f;

    // Comes before the early return, so that a virus set up again without bubbles loses its old
    // ones.
    ReturnEffects(_bubbleObjects);
    const auto size = static_cast<size_t>(splitLevel);
    // Index 0 goes without bubbles 80 times in 100 and index 4 only 5; an index past the table has
    // none.
    if (size >= kPercentWithout.size() || Random::Float(0, 100) <= kPercentWithout[size])
        return;

    for (int left = Random::Int(kFewest, kMost + 1); left > 0; --left) {
        if (auto* bubble = AttachEffect<BubbleEffect>("BubbleEffect", Object())) {
            const float distance = Random::Float(kNearest, kFarthest);
            bubble->Object().SetLocalPosition(Rotated(distance * kUp, Random::Float(0, 360)));
            bubble->Initi(kSmallest, kLargest, colorLevel, sortIndex);
            _bubbleObjects.emplace_back(bubble);
        }
    }
}

void BubbleEffectMrg::SetBubbleSprite(ColorLevel colorLevel)
{
    for (BubbleEffect& bubble : _bubbleObjects)
        bubble.SetSprite(colorLevel);
}

} // namespace KillVirus
