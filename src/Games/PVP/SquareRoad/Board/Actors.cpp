/*
 * Shows the board's pieces as scene objects and keeps their looks in step with cell, colour, power
 * and state. Constructors only instantiate the template below the board's root and find its
 * children. Initialize must follow, since it sets side, place, power and state through virtual
 * calls that a base constructor could not pass on to Square or Soldier. Places and sides are asked
 * of the GameWorld, so it has to outlive its pieces.
 */
#include "Games/PVP/SquareRoad/Board/Actors.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Tween/Tween.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Board/GameWorld.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

Cell::Cell(GameWorld& owner, int x, int y, const Template& entity)
    : m_Owner(owner), m_GlobalX(x), m_GlobalY(y), m_Entity(Instantiate(entity, owner.GetRoot()))
{}

void Cell::Initialize()
{
    // Reaches Soldier's override too, which turns the figure for the side found here.
    UpdateGlobal(m_GlobalX, m_GlobalY);
    m_Entity->SetLocalPosition(GetPosition());
}

void Cell::UpdateGlobal(int x, int y)
{
    m_GlobalX = x;
    m_GlobalY = y;
    m_Faction = m_Owner.GetFactionByGloablInfo(x, y);
}

void Cell::Destroy()
{
    m_IsValid = false;
    if (m_Entity)
        Engine::Destroy(m_Entity);
}

Vec3 Cell::GetPosition() const
{
    return m_Owner.GetGlobalPositionByGlobalInfo(m_GlobalX, m_GlobalY);
}

Actor::Actor(GameWorld& owner, int x, int y, const Template& entity, const Piece& piece)
    : Cell(owner, x, y, entity),
      m_ActorColor(piece.color),
      m_Power(piece.power),
      m_ActorType(piece.type),
      m_Group(GetEntity().Get<CanvasGroup>())
{}

void Actor::Initialize()
{
    Cell::Initialize();
    ChangePower(m_Power);
    ChangeActorState(ActorState::Normal);
}

void Actor::ChangeActorState(ActorState state)
{
    m_ActorState = state;
    UpdateOpacity();
}

void Actor::MoveTo(Vec3 position)
{
    GetEntity().SetLocalPosition(position);
    UpdateOpacity();
}

void Actor::UpdateOpacity()
{
    constexpr float kUnselectable = 0.35f;
    // The centre of a back row's cell counts as 0 rows beyond and the next row outside as 1, so a
    // new piece slides in from invisible to solid. Half way it has 0.5. CantSelect overrides this
    // with its own fixed value.
    const float arrived = std::max(0.0f, 1 - m_Owner.GetLayout().RowsBeyond(GetEntity().LocalPosition()));
    m_Group->alpha = m_ActorState == ActorState::CantSelect ? kUnselectable : arrived;
}

Square::Square(GameWorld& owner, int x, int y, int color)
    : Actor(owner, x, y, AssetFetch::Instance()->SquarePrefabs.at(color), {color}),
      m_PSObject(GetEntity().Child("Select"))
{}

void Square::ChangeActorState(ActorState state)
{
    Actor::ChangeActorState(state);
    m_PSObject->SetActive(state == ActorState::Selected);
}

Soldier::Soldier(GameWorld& owner, int x, int y, int color, int power)
    : Actor(owner, x, y, AssetFetch::Instance()->SoldierPrefab, {color, power, ActorType::Soldier}),
      m_RoleRoot(GetEntity().Child("RoleRoot")),
      m_Number0Sprite(GetEntity().Child("Number0").Get<SpriteRenderer>()),
      m_Number1Sprite(GetEntity().Child("Number1").Get<SpriteRenderer>())
{}

void Soldier::Initialize()
{
    constexpr float kBirthDelay = 0.5f, kBirthSeconds = 0.5f;
    Actor::Initialize();
    // The figure can come after Actor::Initialize, because the side and power set there touch only
    // children found in the constructor.
    m_Role = Instantiate(AssetFetch::Instance()->SoldierPrefabs.at(GetActorColor()), *m_RoleRoot);
    m_Animator = m_Role->Get<Animator>();
    // Hidden for the first half second, then grown during the next, so the figure has its full
    // size after one second.
    m_RoleRoot->SetLocalScale(0);
    Scale(m_RoleRoot, 1, kBirthSeconds).Delay(kBirthDelay).Ease(Ease::OutBack);
}

// Either way the figure leans back to face the camera; the other side's is seen mirrored.
void Soldier::UpdateGlobal(int x, int y)
{
    Actor::UpdateGlobal(x, y);
    m_RoleRoot->SetLocalEuler(GetFaction() == m_Owner.GetPlayerFaction() ? Vec3(45, 0, 0) : Vec3(-45, 180, 0));
    m_RoleRoot->SetLocalPosition({0, 2, -0.5f});
}

void Soldier::ChangePower(int power)
{
    constexpr int kMostShown = 99;
    Actor::ChangePower(power);
    // Only the display is capped: a power of 123 shows as 99, while GetPower still answers 123.
    const int shown = std::min(power, kMostShown);
    const AssetFetch::Digits& digits = AssetFetch::Instance()->NumberSprites;
    m_Number0Sprite->sprite = digits.at(shown % 10);
    m_Number1Sprite->sprite = digits.at(shown / 10);
    m_Number1Sprite->SetEnabled(shown >= 10);

    // The digits stand to either side of the cell's middle, and a single one in it.
    Vec3 units = m_Number1Sprite->Object().LocalPosition();
    // Mirrors the place of the tens, so tens at x = -0.3 put the units at 0.3.
    units.x = shown >= 10 ? -units.x : 0;
    m_Number0Sprite->Object().SetLocalPosition(units);
}

void Soldier::Destroy()
{
    // These lead into the object that is about to go. The animation methods use m_Animator without
    // a test and must not be called from here on.
    m_RoleRoot = m_Role = nullptr;
    m_Animator = nullptr;
    Actor::Destroy();
}

} // namespace BrenkoGameSDK::Games::SquareRoad
