/*
 * Sends markers up from a virus while at least one source heals it. Sources are listed by address,
 * and the stream runs as long as that list is not empty. Tick moves the markers whether or not
 * healing goes on, so those already rising finish their way.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/HealMarkers.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PooledEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

namespace KillVirus {

using namespace Engine;

void VirusAddLevelEffect::Initi(ColorLevel level)
{
    _spriteRenderer->sprite = VirusSpritesMrg::Instance().GetCureAddSprite(level);
}

void VirusCureEffect::StartHealthEffect(const ICure& source)
{
    // Tested before the source is added: only the first one brings a marker at once, and later
    // ones join the running stream.
    if (_cacheBools.empty())
        AddMarker();
    if (std::find(_cacheBools.begin(), _cacheBools.end(), &source) == _cacheBools.end())
        _cacheBools.push_back(&source);
}

void VirusCureEffect::StopHealthEffect(const ICure& source)
{
    std::erase(_cacheBools, &source);
    if (_cacheBools.empty())
        _totalTime.Reset();
}

void VirusCureEffect::Activated()
{
    ReturnEffects(_activeEffects);
    _cacheBools.clear();
    _totalTime.Reset();
}

void VirusCureEffect::Tick()
{
    RaiseMarkers();
    if (!_cacheBools.empty() && _totalTime.Step(_duration))
        AddMarker();
}

void VirusCureEffect::AddMarker()
{
    _scaleX = Object().LocalScale().x;
    if (auto* marker = AttachEffect<VirusAddLevelEffect>("AddHealth", Object())) {
        // Stays invisible until RaiseMarkers gives it a size on the next Tick.
        marker->Object().SetLocalScale(0);
        marker->Initi(Object().Get<BaseVirus>().CurColorLevel);
        _activeEffects.emplace_back(marker);
    }
}

void VirusCureEffect::RaiseMarkers()
{
    constexpr float kSpeed = 6, kTop = 2.5f, kGrowth = 2.5f;
    for (auto& marker : _activeEffects) {
        SceneObject& object = marker->Object();
        const float y = object.LocalPosition().y + kSpeed * Time::Delta();
        // Grows up to half way and then shrinks: at y = 1.25 the scale is 3.125 times _scaleX, and
        // at 0 or 2.5 it is zero.
        const float scale = std::min(y, kTop - y) * _scaleX * kGrowth;
        object.SetLocalPosition({0, y, 0});
        object.SetLocalScale({scale, scale, 1});
        if (y > kTop)
            ReturnEffect(marker);
    }
    // ReturnEffect only nulls the entry, which keeps the loop above valid; the nulls are removed
    // here.
    std::erase(_activeEffects, nullptr);
}

} // namespace KillVirus
