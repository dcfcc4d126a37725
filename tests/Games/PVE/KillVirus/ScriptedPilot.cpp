/*
 * Steers the ship by a simulated finger so that a test can play a level. Every few frames it turns
 * the live viruses into circles with a velocity, tries a ring of nearby goals, and drags towards
 * the one that costs least in danger and in distance from a good firing position. It keeps no plan
 * between looks, so each decision rests on the field as it is then.
 */
#include "Games/PVE/KillVirus/ScriptedPilot.h"

#include "Engine/Core/Time.h"

namespace KillVirus {

using namespace Engine;

namespace {

struct Threat {
    Vec2 position, velocity;
    float radius;
};

std::vector<Threat> Threats()
{
    std::vector<Threat> threats;
    for (const BaseVirus& virus : VirusMrg::Instance().LiveViruses()) {
        const VirusMove& move = virus.VirusMove();
        threats.push_back({virus.Object().Position(), move.MoveDirection * move.Speed, move.Radius()});
    }
    return threats;
}

/// Where to be to shoot at the lowest virus that is still well above the floor.
Vec2 FiringPoint(const std::vector<Threat>& threats)
{
    constexpr float kHomeY = -6;
    // With no virus that qualifies, this placeholder with zero velocity stays, and the ship is
    // sent to the middle at x = 0.
    Threat lowest{{0, 100}};
    for (const Threat& threat : threats) {
        if (threat.position.y > kHomeY + 2 && threat.position.y < lowest.position.y)
            lowest = threat;
    }
    // Leads the target by 0.4 s of its sideways movement.
    return {lowest.position.x + lowest.velocity.x * 0.4f, kHomeY};
}

float Danger(Vec2 ship, Vec2 goal, const std::vector<Threat>& threats)
{
    constexpr float kMargin = 1.3f;
    float danger = 0;
    for (const float seconds : {0.04f, 0.1f, 0.2f, 0.4f, 0.6f}) {
        // The ship closes in on its goal exponentially: after 0.1 s about 37% of the way is left,
        // after 0.4 s about 2%.
        const Vec2 position = Lerp(goal, ship, glm::exp(-10 * seconds));
        for (const Threat& threat : threats) {
            const float gap = glm::distance(position, threat.position + threat.velocity * seconds) - threat.radius;
            // Nothing counts beyond the margin. Inside it the cube makes closeness dear: a gap of
            // 0.3 adds 1, a gap of 0.8 adds 0.125, and an overlap adds more than 2.
            danger += glm::pow(glm::max(kMargin - gap, 0.0f), 3.0f);
        }
    }
    return danger;
}

Vec2 BestGoal(Vec2 ship)
{
    const std::vector<Threat> threats = Threats();
    const Vec2 wanted = FiringPoint(threats);
    Vec2 best = ship;
    float leastCost = INFINITY;
    // Reach 0 is the option to stay put.
    for (const float reach : {0.0f, 0.4f, 1.2f, 2.4f}) {
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const Vec2 goal = glm::clamp(ship + Rotated(Vec2(reach, 0), degrees), {-4.8f, -8}, {4.8f, 5});
            // The weight of 40 puts avoiding a hit far above lining up a shot.
            if (const float cost = 40 * Danger(ship, goal, threats) + glm::distance(goal, wanted); cost < leastCost) {
                leastCost = cost;
                best = goal;
            }
        }
    }
    return best;
}

} // namespace

bool ScriptedPilot::FlyUntil(const std::function<bool()>& condition, double seconds)
{
    const double end = Time::Now() + seconds;
    // The finger has to come down on the ship, or the ship will not follow it.
    m_Stage.Press(ShooterStage::OnScreen(ShooterStage::ShipPosition()));
    while (!condition() && Time::Now() < end && !ShooterStage::Game().IsGameOver()) {
        m_Stage.MoveTo(ShooterStage::OnScreen(BestGoal(ShooterStage::ShipPosition())));
        // The move itself counts as one frame, so the default of 4 leaves 3 to step.
        m_Stage.Step(m_Reaction - 1);
    }
    m_Stage.Release();
    // Asked once more, so success on the very last step still counts.
    return condition();
}

} // namespace KillVirus
