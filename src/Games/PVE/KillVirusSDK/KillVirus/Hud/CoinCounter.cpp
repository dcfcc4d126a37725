/*
 * Flies pooled coins along a curve to the plate, then lets the shown number run after the true
 * one. A landing sets `_isLerp`, and from then on the owner's CatchUp() call in each frame moves
 * the number until it is close enough.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/CoinCounter.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"

namespace KillVirus {

using namespace Engine;

void CoinCounter::Bind(Fields& fields)
{
    fields("_coinBg", _coinBg);
    fields("coinParent", coinParent);
    fields("_coinText", _coinText);
}

void CoinCounter::Fly(const Flight& flight, std::function<void()> landed)
{
    const Ref<SceneObject> coin = PropPools::Instance().Spawn("Coin");
    if (!coin)
        return;
    coin->SetParent(coinParent.Get(), Keep::Local);
    coin->SetLocalScale(1);
    coin->SetLocalPosition({flight.start, 0});

    const Vec2 start = flight.start, end = _coinBg->LocalPosition();
    const Vec2 right = Rotated(Normalized(end - start), -90);
    // The curve bends towards this point. From (0, 0) to (0, 1000), with bendAt 0.5 and bend 200,
    // it is (200, 500). The clamp keeps the bend between the two ends, whatever share is asked
    // for.
    const Vec2 control = Lerp(start, end, glm::clamp(flight.bendAt, 0.0f, 1.0f)) + right * flight.bend;
    const auto place = [=](float t) { coin->SetLocalPosition({VirusTool::GetBesselPoint(start, end, control, t), 0}); };
    Animate(coinParent, 0.0f, 1.0f, glm::distance(start, end) / flight.speed, place).OnComplete([this, coin, landed] {
        PropPools::Instance().DeSpawn(coin);
        // Set before `landed` runs, so that a callback which asks IsCatchingUp() gets true.
        _isLerp = true;
        landed();
    });
}

bool CoinCounter::CatchUp(int coins)
{
    constexpr float kRate = 5; // of the difference, a second
    constexpr float kNearEnough = 0.1f;
    if (!_isLerp)
        return false;
    // A step covers a share of what is left: at 60 frames a second 1/12, so from 0 towards 12 the
    // first step is 1. The cap stops a frame longer than 0.2 seconds from overshooting.
    _lastCoin = Lerp(_lastCoin, static_cast<float>(coins), glm::min(kRate * Time::Delta(), 1.0f));
    _isLerp = glm::abs(coins - _lastCoin) >= kNearEnough;
    return true;
}

} // namespace KillVirus
