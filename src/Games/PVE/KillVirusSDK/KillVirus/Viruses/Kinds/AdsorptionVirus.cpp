#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/AdsorptionVirus.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

void AdsorptionVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_rotateTransform", _rotateTransform);
    fields("_corners", _corners);
}

void AdsorptionVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _totalTime.Reset();
    _virusList.clear();
}

void AdsorptionVirus::RunAway()
{
    constexpr float kSpin = 50;
    Spin(_rotateTransform, kSpin);
}

void AdsorptionVirus::Tick()
{
    RemoveEmptyCorner();
    RunAway();
    if (_totalTime.Step(_duration, ShotClock::Due::Reached))
        FillCorner();
    for (const Captive& captive : _virusList)
        Carry(captive);
}

void AdsorptionVirus::FillCorner()
{
    for (BaseVirus* other : VirusesAround(*this, Object().LocalScale().x * VirusMove().Radius())) {
        const int corner = GetIndex();
        if (corner < 0)
            return;
        if (CanCatch(*other)) {
            other->VirusMove().IsUpdate = false;
            Carry(_virusList.emplace_back(Captive{other, corner}));
            InitiMaxBorder();
        }
    }
}

bool AdsorptionVirus::CanCatch(const BaseVirus& other) const
{
    const auto isIt = [&](const Captive& captive) { return captive.virus == &other; };
    return other.Kind() != Kind() && other.VirusMove().IsUpdate && std::ranges::none_of(_virusList, isIt);
}

void AdsorptionVirus::Carry(const Captive& captive) const
{
    constexpr float kGap = 0.1f;
    const Vec3 corner = _corners[captive.corner]->Position();
    const float outwards = kGap + captive.virus->VirusMove().Radius() / 2;
    captive.virus->Object().SetPosition(corner + (corner - Object().Position()) * outwards);
}

void AdsorptionVirus::RemoveEmptyCorner()
{
    std::erase_if(_virusList, [](const Captive& captive) { return !captive.virus; });
}

int AdsorptionVirus::GetIndex() const
{
    for (int corner = 0; corner < std::ssize(_corners); ++corner) {
        if (std::ranges::count(_virusList, corner, &Captive::corner) == 0)
            return corner;
    }
    return -1;
}

void AdsorptionVirus::InitiMaxBorder()
{
    constexpr float kMargin = 0.2f;
    RemoveEmptyCorner();
    float largest = 0;
    for (const Captive& captive : _virusList)
        largest = std::max(largest, captive.virus->VirusMove().Radius());
    VirusMove().BorderRadius = 2 * largest + VirusMove().Radius() + kMargin;
}

void AdsorptionVirus::Release()
{
    RemoveEmptyCorner();
    for (const Captive& captive : _virusList)
        captive.virus->VirusMove().IsUpdate = !captive.virus->IsDeath; // one that is about to explode stays put
}

} // namespace KillVirus::Enemy::Entity
