#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/DartVirus.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

namespace {

// In degrees a second, and a second squared.
constexpr float kCalmSpin = 100, kFiringSpin = 1000, kSpinChange = 500;
constexpr float kWindUpSeconds = (kFiringSpin - kCalmSpin) / kSpinChange;

} // namespace

void DartVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
}

void DartVirus::Born(const VirusData& virusData)
{
    constexpr float kShortestCalm = 4, kLongestCalm = 10, kShortestBurst = 1, kLongestBurst = 3;
    Virus::Born(virusData);
    _totalTime = 0;
    _rotateSpeed = kCalmSpin;
    _isRunAway = false;
    _duration = Random::Float(kShortestCalm, kLongestCalm);
    _runAwayDuration = Random::Float(kShortestBurst, kLongestBurst);
    _rotateTransform->SetLocalScale(1);
}

void DartVirus::Tick()
{
    Spin(_rotateTransform, _rotateSpeed);
    if (_isRunAway)
        WindUp();
    else
        CalmDown();
}

void DartVirus::CalmDown()
{
    _rotateSpeed = std::max(_rotateSpeed - kSpinChange * Time::Delta(), kCalmSpin);
    _totalTime += Time::Delta();
    if (_totalTime <= _duration)
        return;

    constexpr float kDrawnIn = 0.8f;
    _totalTime = 0;
    _isRunAway = _isSpawn = true;
    Scale(_rotateTransform, {kDrawnIn, kDrawnIn, 1}, kWindUpSeconds);
}

void DartVirus::WindUp()
{
    _rotateSpeed += kSpinChange * Time::Delta();
    if (_rotateSpeed < kFiringSpin)
        return;

    if (std::exchange(_isSpawn, false)) {
        RunAway();
        Scale(_rotateTransform, 1, kWindUpSeconds);
    }
    _totalTime += Time::Delta();
    _isRunAway = _totalTime < _runAwayDuration;
}

void DartVirus::RunAway()
{
    // With nobody to shoot them, they would breed behind the result panel until the client froze.
    if (VirusGameMrg::Instance().IsGameOver())
        return;
    constexpr int kSector = 120, kVolley = 360 / kSector;
    // Nor while the field is full: left alone, the smallest would breed until a frame took seconds.
    if (VirusMrg::Instance().LiveCount() + kVolley > kMostAlive)
        return;

    for (int start = 0; start < 360; start += kSector) {
        const Vec3 direction = Rotated(kRight, Random::Int(start, start + kSector));
        Breed(VirusTool::GetColorLevel(CurColorLevel), VirusMove().OriginSpeed, direction, Smaller(SplitLevel));
    }
}

} // namespace KillVirus::Enemy::Entity
