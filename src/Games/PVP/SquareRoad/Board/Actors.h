#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Games/PVP/SquareRoad/Rules/Board.h"

// The pieces as they are seen. They follow the `Board`, as slowly as their animations need.
namespace BrenkoGameSDK::Games::SquareRoad {

class GameWorld;

enum class ActorState { Normal, CantSelect, CanSelect, Selected };

class Cell {
public:
    virtual ~Cell() = default;

    /// Puts it in its place.
    virtual void Initialize();
    /// Records a new cell, and so perhaps a new side, without moving.
    virtual void UpdateGlobal(int x, int y);
    virtual void Destroy();

    int GetGlobalX() const { return m_GlobalX; }
    int GetGlobalY() const { return m_GlobalY; }
    Faction GetFaction() const { return m_Faction; }
    bool IsValid() const { return m_IsValid; }
    Engine::SceneObject& GetEntity() const { return m_Entity; }
    /// Of its cell, in the board's space.
    Engine::Vec3 GetPosition() const;

protected:
    Cell(GameWorld& owner, int x, int y, const Engine::Template& entity);

    GameWorld& m_Owner;

private:
    Faction m_Faction = Faction::Home;
    int m_GlobalX, m_GlobalY;
    bool m_IsValid = true;
    Engine::Ref<Engine::SceneObject> m_Entity;
};

class Actor : public Cell {
public:
    void Initialize() override;
    virtual void ChangeActorState(ActorState state);
    virtual void ChangePower(int power) { m_Power = power; }
    /// Moves it within the board's space. Beyond the back rows it fades out.
    void MoveTo(Engine::Vec3 position);

    int GetActorColor() const { return m_ActorColor; }
    int GetPower() const { return m_Power; }
    ActorType GetActorType() const { return m_ActorType; }
    ActorState GetActorState() const { return m_ActorState; }

protected:
    Actor(GameWorld& owner, int x, int y, const Engine::Template& entity, const Piece& piece);

private:
    void UpdateOpacity();

    int m_ActorColor, m_Power;
    ActorState m_ActorState = ActorState::Normal;
    ActorType m_ActorType;
    Engine::Ref<Engine::CanvasGroup> m_Group;
};

class Square final : public Actor {
public:
    Square(GameWorld& owner, int x, int y, int color);

    void ChangeActorState(ActorState state) override;

private:
    Engine::Ref<Engine::SceneObject> m_PSObject; // the highlight
};

class Soldier final : public Actor {
public:
    struct AnimatorStateInfo {
        std::string_view name;
        float normalizedTime = 0;
    };

    Soldier(GameWorld& owner, int x, int y, int color, int power);

    void Initialize() override;
    void UpdateGlobal(int x, int y) override;
    void ChangePower(int power) override;
    void Destroy() override;

    void SetTriggerAnim(std::string_view trigger) { m_Animator->SetTrigger(trigger); }
    void SetBoolAnim(std::string_view flag, bool value) { m_Animator->SetFlag(flag, value); }
    AnimatorStateInfo GetAnimatorStateInfo() const { return {m_Animator->StateName(), m_Animator->NormalizedTime()}; }

private:
    Engine::Ref<Engine::SceneObject> m_RoleRoot, m_Role; // the root turns and grows the figure
    Engine::Ref<Engine::Animator> m_Animator;
    Engine::Ref<Engine::SpriteRenderer> m_Number0Sprite, m_Number1Sprite; // units and tens
};

} // namespace BrenkoGameSDK::Games::SquareRoad
