/*
 * Plays a round's attacks one strike at a time. Assault settles a strike on the board first, and
 * the coroutines then show it: the attack animation, the bolts, the defender's hit and the
 * player's loss of HP. Run waits for bolts that only OnUpdate moves, so the task has to be updated
 * while the routine runs.
 */
#include "Games/PVP/SquareRoad/Round/RoundTask_Attack.h"

#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

constexpr Vec3 kFlightHeight{0, 2, 0};
constexpr float kExplosionLifetime = 2.5f;
// Shares of an animation.
constexpr float kReleasePoint = 0.5f, kPlayedThrough = 0.99f;

auto Reaches(const Soldier& soldier, std::string_view state, float normalizedTime)
{
    // The state's name is compared too, or progress in another animation could end the wait early.
    // The soldier is held by reference and must outlive the wait.
    return Until([&soldier, state, normalizedTime] {
        const Soldier::AnimatorStateInfo info = soldier.GetAnimatorStateInfo();
        return info.name == state && info.normalizedTime >= normalizedTime;
    });
}

} // namespace

Routine RoundTask_Attack::Run()
{
    Assault assault(m_GameWorld->GetBoard(), m_GameMode->GetCurrentFaction(), m_GameMode->GetCurrentRound());
    if (!assault.IsOver())
        co_await NextFrame();
    // The HP is read anew for each strike, after Show has taken off the damage of the one before.
    while (!assault.IsOver())
        co_await Show(assault.Next(m_GameMode->GetOtherUser().GetHP()));
    Finish();
}

Routine RoundTask_Attack::Show(Strike strike)
{
    Soldier& attacker = SoldierAt(strike.attacker);
    attacker.SetTriggerAnim("Attack");
    PlaySound(AudioPath::SOUND_BUTTON_SOLDIER_HIT);
    co_await Reaches(attacker, "Attack", kReleasePoint);

    // Both bolts can fly at once: power 5 against a defender of 3 sends one at the defender and
    // one at the player, for 2 damage.
    if (strike.defender)
        Shoot(m_TrackItem[0], attacker, SoldierAt(strike.defender->cell).GetPosition());
    if (strike.playerDamage > 0)
        Shoot(m_TrackItem[1], attacker, m_GameWorld->GetUserDamagePoint(m_GameMode->GetOtherFaction()));
    // Fly clears a track on arrival, and a track that was not used is already clear.
    co_await Until([this] { return !m_TrackItem[0].IsValid() && !m_TrackItem[1].IsValid(); });

    if (strike.defender)
        co_await Hit(*strike.defender, attacker.GetActorColor());
    if (strike.playerDamage > 0) {
        m_GameMode->GetOtherUser().OnDamage(strike.playerDamage);
        m_GameMode->GetUIService().UpdateHP(*m_GameMode);
    }
}

Routine RoundTask_Attack::Hit(Defender defender, int attackerColor)
{
    // The strike carries the power that is left, so 0 means dead. The board's cell is empty by
    // then, and only the actor remains to be removed.
    const bool dies = defender.power == 0;
    Soldier& soldier = SoldierAt(defender.cell);
    soldier.ChangePower(defender.power);
    soldier.SetBoolAnim("Die", dies);
    soldier.SetTriggerAnim("Hit");
    const Template& explosion = AssetFetch::Instance()->ExplosionNormalEffectPrefab.at(attackerColor);
    m_GameWorld->CreateEffect(explosion, soldier.GetPosition() + kFlightHeight, kExplosionLifetime);
    PlaySound(AudioPath::SOUND_BUTTON_ROLE_ATTACK);

    co_await Reaches(soldier, dies ? "Die" : "Hit", kPlayedThrough);
    // The actor has to stay until here, since the wait above reads its animator.
    if (dies)
        m_GameWorld->DestroyActor(defender.cell);
}

void RoundTask_Attack::Shoot(TrackItem& track, const Soldier& attacker, Vec3 target)
{
    const Vec3 from = attacker.GetPosition() + kFlightHeight;
    const Template& bolt = AssetFetch::Instance()->TrackEffectPrefab.at(attacker.GetActorColor());
    // Fly destroys the bolt when it lands.
    track.Send(m_GameWorld->CreateEffect(bolt, from, 0), from, target + kFlightHeight);
}

Soldier& RoundTask_Attack::SoldierAt(int index) const
{
    // The cast throws if the cell's actor is not a soldier.
    return dynamic_cast<Soldier&>(m_GameWorld->ActorAt(index));
}

void RoundTask_Attack::OnUpdate(float deltaTime)
{
    for (TrackItem& track : m_TrackItem) {
        if (track.IsValid())
            track.Fly(deltaTime);
    }
}

void RoundTask_Attack::TrackItem::Send(SceneObject& effect, Vec3 from, Vec3 target)
{
    *this = {effect, target, Normalized(target - from), AssetFetch::Instance()->Config.TrackSpeed};
    // The arc cosine gives an angle from 0 to 180 degrees without a side. The sign of the cross
    // product's z supplies it below.
    const float angle = glm::degrees(std::acos(glm::dot(kUp, Directory)));
    // Hidden until the first Fly shows it.
    effect.SetActive(false);
    effect.SetLocalAngle(glm::cross(kUp, Directory).z > 0 ? angle : -angle);
}

void RoundTask_Attack::TrackItem::Fly(float deltaTime)
{
    Transform->SetActive(true);
    Transform->SetLocalPosition(MoveTowards(Transform->LocalPosition(), TargetPosition, Speed * deltaTime));
    // Clearing the reference makes IsValid false, which lets Show go on.
    if (Transform->LocalPosition() == TargetPosition)
        Engine::Destroy(std::exchange(Transform, nullptr));
}

} // namespace BrenkoGameSDK::Games::SquareRoad
