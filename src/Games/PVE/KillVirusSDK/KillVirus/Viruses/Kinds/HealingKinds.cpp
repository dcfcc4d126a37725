#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/HealingKinds.h"

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/HealMarkers.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/PooledEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

namespace {

constexpr float kHealthPerSecond = 10;

std::vector<BaseVirus*> OtherKindsAround(const BaseVirus& virus, float radius)
{
    std::vector<BaseVirus*> others = VirusesAround(virus, radius);
    std::erase_if(others, [&](const BaseVirus* other) { return other->Kind() == virus.Kind(); });
    return others;
}

} // namespace

void CureVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
    fields("_cureRadius", _cureRadius);
}

void CureVirus::Initi()
{
    constexpr float kShortestWait = 1, kLongestWait = 3;
    _duration = Random::Float(kShortestWait, kLongestWait);
    _totalTime.Reset();
    _beCuredVirus.clear();
    PlanPulse();
}

void CureVirus::PlanPulse()
{
    constexpr float kShortest = 2, kLongest = 3;
    _cureDuration = Random::Float(kShortest, kLongest);
    _cureTotalTime = 0;
    _isCure = false;
}

void CureVirus::RunAway()
{
    constexpr float kSpin = 50;
    Spin(_rotateTransform, kSpin);
}

void CureVirus::Tick()
{
    RunAway();
    if (!_isCure) {
        if (_totalTime.Step(_duration))
            BeginPulse();
        return;
    }

    _cureTotalTime += Time::Delta();
    if (_cureTotalTime >= _cureDuration) {
        Release();
        PlanPulse();
    }
    for (size_t i = 0; i < _beCuredVirus.size(); ++i)
        Treat(i);
}

void CureVirus::BeginPulse()
{
    _isCure = true;
    for (BaseVirus* patient : OtherKindsAround(*this, _cureRadius)) {
        _beCuredVirus.emplace_back(patient);
        if (const auto& line = _lines.emplace_back(TakeEffect<VirusCureLevelLineEffect>("Line")))
            line->UpdateLine(Object(), patient->Object(), patient->CurColorLevel);
    }
}

void CureVirus::Treat(size_t index)
{
    BaseVirus* patient = _beCuredVirus[index].Get();
    if (patient && _lines[index] && DistanceTo(patient->Object()) <= _cureRadius) {
        patient->StartCure(*this, kHealthPerSecond * Time::Delta());
        _lines[index]->UpdateLine(Object(), patient->Object(), patient->CurColorLevel);
        return;
    }
    DespawnLine(index);
    if (patient)
        patient->StopCure(*this);
}

void CureVirus::Release()
{
    for (const auto& patient : std::exchange(_beCuredVirus, {})) {
        if (patient)
            patient->StopCure(*this);
    }
    DespawnAllLine();
}

void CureVirus::DespawnLine(size_t index)
{
    if (index < _lines.size())
        ReturnEffect(_lines[index]);
}

void CureVirus::DespawnAllLine()
{
    ReturnEffects(_lines);
}

void RegenerativeVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateObjects", _rotateObjects);
}

void RegenerativeVirus::RunAway()
{
    constexpr float kSpin = 80;
    for (SceneObject& part : _rotateObjects)
        Spin(part, kSpin);
}

void RegenerativeVirus::Tick()
{
    RunAway();
    if (!_ishurt) {
        StartCure(*this, kHealthPerSecond * Time::Delta());
        return;
    }

    _totalTime -= Time::Delta();
    _ishurt = _totalTime >= 0;
    if (!_ishurt && !IsAtFullHealth())
        _virusHealthAddEffect->StartHealthEffect(*this);
}

void RegenerativeVirus::Injured(float damageValue, bool isEffect)
{
    constexpr float kPauseSeconds = 0.5f;
    Virus::Injured(damageValue, isEffect);
    StopCure(*this);
    _ishurt = true;
    _totalTime = kPauseSeconds;
}

float RegenerativeVirus::StartCure(const ICure& iCure, float healthValue)
{
    const float added = BaseVirus::StartCure(iCure, healthValue);
    RefreshColor();
    if (IsAtFullHealth())
        StopCure(*this);
    return added;
}

void VampireVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
    fields("_vampireRadius", _vampireRadius);
}

void VampireVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _totalTime = 0;
    _isVampire = false;
}

void VampireVirus::Tick()
{
    if (Input::KeyPressed(Key::Space))
        Injured(1, false);
    if (IsDeath)
        return;

    _totalTime += Time::Delta();
    if (_totalTime > (_isVampire ? _vampireDuration : _runAwayDuration)) {
        _totalTime = 0;
        if (std::exchange(_isVampire, false))
            StopVampire();
        else
            RunAway();
    } else if (_targetVirus && DistanceTo(_targetVirus->Object()) < _vampireRadius) {
        Drain();
    } else if (_isVampire) {
        StopVampire();
    }
}

void VampireVirus::RunAway()
{
    const std::vector<BaseVirus*> victims = OtherKindsAround(*this, _vampireRadius);
    if (victims.empty())
        return;

    _isVampire = true;
    _targetVirus = Random::Pick(victims);
    _vampireLine = TakeEffect<VampireLine>("VampireLine");
    if (_vampireLine)
        _vampireLine->UpdateLine(Object(), _targetVirus->Object(), false);
}

void VampireVirus::Drain()
{
    constexpr float kDrainPerSecond = 1, kSpin = 200;
    const float thirst = kDrainPerSecond * Time::Delta();
    const float added = StartCure(*this, thirst);
    const bool isFlowing = added >= thirst;
    if (_vampireLine)
        _vampireLine->UpdateLine(Object(), _targetVirus->Object(), isFlowing);
    _targetVirus->Injured(added, false);
    if (isFlowing)
        Spin(_rotateTransform, kSpin);
    else
        StopCure(*this);
}

void VampireVirus::StopVampire()
{
    ReturnEffect(_vampireLine);
    _targetVirus = nullptr;
    StopCure(*this);
}

} // namespace KillVirus::Enemy::Entity
