/*
 * Lets one virus swallow another of its kind and then breed a new one. Every tenth of a second an
 * idle virus looks for prey, and a catch starts a routine that holds both still, kills the prey
 * after three seconds and waits for the newborn to grow. The two refer to each other: the
 * swallower needs its prey to finish it or set it free, and the prey's link keeps others from
 * taking it too. A swallower cannot be hurt meanwhile, but may itself become prey.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/SwallowVirus.h"

#include "Engine/Core/Random.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Surroundings.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

namespace KillVirus::Enemy::Entity {

using namespace Engine;

void SwallowVirus::Bind(Fields& fields)
{
    Virus::Bind(fields);
    fields("_top", _top);
    fields("_bottom", _bottom);
}

void SwallowVirus::Born(const VirusData& virusData)
{
    Virus::Born(virusData);
    _isRunAway = false;
    m_Prey = m_Swallower = nullptr;
    // Has to follow the clearing of m_Swallower, which it reads to decide whether the virus may
    // move.
    SetSwallowing(false);
}

void SwallowVirus::Tick()
{
    if (!_isRunAway && _totalTime.Step(_duration))
        RunAway();
    _top->OnUpdate();
    _bottom->OnUpdate();
}

void SwallowVirus::RunAway()
{
    // Only the nearest one is tested. If that one does not qualify, a farther one is not tried
    // until a later scan.
    if (SwallowVirus* prey = NearestInside(); prey && CanSwallow(*prey)) {
        m_Prey = prey;
        StartRoutine(Swallow());
    }
}

SwallowVirus* SwallowVirus::NearestInside() const
{
    SwallowVirus* nearest = nullptr;
    // The search starts at its own radius, since prey whose centre lies farther out cannot be
    // wholly inside, and narrows with each closer find.
    float least = VirusMove().Radius();
    for (const BaseVirus* other : VirusesAround(*this, least)) {
        if (other->Kind() == Kind() && DistanceTo(other->Object()) < least) {
            least = DistanceTo(other->Object());
            nearest = &other->Object().Get<SwallowVirus>();
        }
    }
    return nearest;
}

bool SwallowVirus::CanSwallow(const SwallowVirus& prey) const
{
    // With a radius of 2, prey of radius 0.5 fits at a distance of 1.4, as 1.9 <= 2, but not at
    // 1.6. Level and health must both be strictly smaller, so two viruses can never swallow each
    // other.
    const bool isWhollyInside = DistanceTo(prey.Object()) + prey.VirusMove().Radius() <= VirusMove().Radius();
    return isWhollyInside && prey.SplitLevel < SplitLevel && prey.VirusHealth.Value() < VirusHealth.Value() &&
           !prey.m_Swallower;
}

Routine SwallowVirus::Swallow()
{
    constexpr float kSeconds = 3;
    _isRunAway = true;
    SetSwallowing(true);
    m_Prey->m_Swallower = this;
    m_Prey->BeSwallowed();
    co_await RealSeconds(kSeconds);

    SetSwallowing(false);
    if (SwallowVirus* prey = m_Prey.Get()) { // unless it was shot meanwhile
        // No effect, children, coins or props: the prey is consumed, not shot. The count is then
        // lowered by hand.
        prey->Death(false, false, false, false);
        VirusMrg::Instance().MinusVirusCount(*prey);
    }
    co_await Produce();
    _isRunAway = false;
}

void SwallowVirus::SetSwallowing(bool swallowing)
{
    struct Stroke {
        float top, bottom, seconds;
    };
    constexpr Stroke kIdle{-0.4f, 0.32f, 0.5f}, kChewing{-0.6f, 0.48f, 0.2f};

    _invincible = swallowing;
    // One that is itself being swallowed stays still even when its own swallowing ends.
    VirusMove().IsUpdate = !swallowing && !m_Swallower;
    const Stroke& stroke = swallowing ? kChewing : kIdle;
    _top->Initi(stroke.top * kUp, Vec3(0), stroke.seconds);
    _bottom->Initi(stroke.bottom * kUp, Vec3(0), stroke.seconds);
}

Tween SwallowVirus::Produce()
{
    constexpr float kSpeed = 4, kGrowthSeconds = 0.5f;
    BaseVirus* newborn = Breed(CurColorLevel, kSpeed, Rotated(kUp, Random::Float(0, 360)), SplitLevel);
    if (!newborn)
        return {};
    const auto grow = [newborn](float factor) { newborn->SetSizeFactor(SizeCause::Growth, factor); };
    // Set at once, so that the newborn is not seen at full size before the tween begins.
    grow(0);
    return Animate(*newborn, 0.0f, 1.0f, kGrowthSeconds, grow);
}

void SwallowVirus::Release()
{
    // Otherwise the prey would stay shrunken and motionless after its swallower is gone.
    if (m_Prey)
        m_Prey->BeFreed();
}

void SwallowVirus::BeSwallowed()
{
    constexpr float kWhirlDegrees = 540, kWhirlSeconds = 0.8f, kShrinkSeconds = 1;
    const auto whirl = [this](float angle) { Object().SetAngle(angle); };
    const auto shrink = [this](float factor) { SetSizeFactor(SizeCause::Swallowed, factor); };
    VirusMove().IsUpdate = false;
    // Whirl and shrinking run together, one and a half turns in 0.8 seconds and down to nothing in
    // 1, well before Swallow ends its wait of 3.
    m_Vanishing = Sequence(*this)
                      .Append(Animate(*this, 0.0f, kWhirlDegrees, kWhirlSeconds, whirl))
                      .Join(Animate(*this, 1.0f, 0.0f, kShrinkSeconds, shrink));
}

void SwallowVirus::BeFreed()
{
    m_Swallower = nullptr;
    // Stopped before the angle and size are put back, or the tween would go on overwriting them.
    m_Vanishing.Kill();
    Object().SetAngle(0);
    SetSizeFactor(SizeCause::Swallowed, 1);
    // Freed prey that is in the middle of its own swallowing must go on standing still.
    VirusMove().IsUpdate = !_invincible;
}

} // namespace KillVirus::Enemy::Entity
