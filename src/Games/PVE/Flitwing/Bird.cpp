/*
 * Moves the bird by the game state that Tick copies from the manager. In the menu state the body
 * is held still; in a run it is pushed along and flaps at a press. Its collisions and triggers go
 * back to the manager as the end of the run and as points.
 */
#include "Games/PVE/Flitwing/Bird.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"

namespace Flitwing {

void Bird::Bind(Fields& fields)
{
    fields("figure", m_Figure);
    fields("puff", m_Puff);
    fields("sparkle", m_Sparkle);
    fields("feathers", m_Feathers);
    fields("leanBySpeed", m_LeanBySpeed);
}

void Bird::Created()
{
    rigid = Object().Get<Body>();
    audioSourceList = Object().FindAll<AudioSource>();
}

void Bird::Tick()
{
    state = FlyBirdGameManager::_instance->currentState;
    // At END neither branch runs, so the body keeps its last gravity scale and velocity, and
    // physics alone carries it on.
    if (state == GameState::MENU)
        Hover();
    else if (state == GameState::RUNNING)
        Fly();
    m_Figure->SetFlag("Waiting", state == GameState::MENU);
    Lean();
}

void Bird::Hover()
{
    rigid->SetGravityScale(0);
    rigid->SetVelocity(Vec2(0));
}

void Bird::Fly()
{
    const Vec2 velocity = rigid->Velocity();
    rigid->SetGravityScale(1);
    rigid->SetVelocity({kFlightSpeed, velocity.y});
    if (!Input::PointerPressed())
        return;

    rigid->SetVelocity({velocity.x, kFlapSpeed});
    audioSourceList.at(Flap)->Play();
    m_Figure->Play("Flap");
    m_Puff->Play();
}

void Bird::Lean()
{
    constexpr float kDegreesPerSecond = 420;
    // At 60 frames a second the figure turns by at most 7 degrees a frame, so a flap's sudden
    // change of speed does not snap it round.
    m_Lean = MoveTowards(m_Lean, m_LeanBySpeed.At(rigid->Velocity().y), kDegreesPerSecond * Time::Delta());
    m_Figure->Object().SetLocalAngle(m_Lean);
}

void Bird::CollisionEntered(Collider& other)
{
    if (other.Object().Tag() != "Trap")
        return;
    // Once a tick has copied END, further knocks against traps make no sound.
    if (state != GameState::END) {
        audioSourceList.at(Hit)->Play();
        audioSourceList.at(Fall)->Play();
        m_Figure->Play("Crash");
        m_Feathers->Play();
    }
    FlyBirdGameManager::_instance->SetState(GameState::END);
}

void Bird::TriggerEntered(Collider& other)
{
    if (other.Object().Tag() != "Score")
        return;
    audioSourceList.at(Point)->Play();
    m_Sparkle->Play();
    FlyBirdGameManager::_instance->AddScore(-1);
}

} // namespace Flitwing
