#pragma once

#include "Engine/Drawing/Camera.h"
#include "Games/PVP/SquareRoad/Board/Actors.h"
#include "Games/PVP/SquareRoad/Board/BoardLayout.h"
#include "Games/PVP/SquareRoad/Board/ChainReader.h"
#include "Games/PVP/SquareRoad/Board/DelayDestroy.h"
#include "Games/PVP/SquareRoad/Board/SelectedLine.h"
#include "Games/PVP/SquareRoad/Round/BaseRoundTask.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class RandomGenerater;

enum class RoundState { FocusSelected, DestroySelected, DropActor, Attack, DropActorAfterAttack, Count };

/// The board in the scene: its pieces and effects, the reading of a chain, and the steps that play a round.
class GameWorld {
public:
    /// Draws the opening colours from the match's generator.
    explicit GameWorld(GameMode& match);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    /// Sets the pieces up.
    void Generate(GameMode& match);
    void Destroy();
    void OnUpdate(GameMode& match, float deltaTime);

    void BeginReadRoundInput(GameMode& match);
    float GetRoundRemainSecond() const { return m_RoundRemainSecond; }
    void ResetRoundRemainSecond() { m_RoundRemainSecond = m_RoundSecond; }

    /// The board must be able to play the chain.
    void BeginHandleRound(GameMode& match, Chain chain);
    bool IsInMidRound() const { return m_RoundState != RoundState::Count; }
    const Chain& GetSelectedActors() const { return m_SelectedActors; }

    // Coordinates. Positions are in the root's space.
    int GetGlobalIndexByGlobalInfo(int x, int y) const { return m_Board.Shape().Index(x, y); }
    std::pair<int, int> GetGlobalInfoByGlobalIndex(int index) const;
    Faction GetFactionByGloablInfo(int /*x*/, int y) const { return m_Board.Shape().SideOfRow(y); }
    Engine::Vec3 GetGlobalPositionByFactionInfo(const FactionInfo& cell) const { return m_Layout.PositionOf(cell); }
    Engine::Vec3 GetGlobalPositionByGlobalInfo(int x, int y) const;
    std::optional<FactionInfo> TryGetFactionInfoByGlobalPosition(Engine::Vec3 position) const;
    std::optional<FactionInfo> TryGetFactionInfoByScreenPosition(Engine::Vec2 pixel);
    /// Where attacks on that player land.
    Engine::Vec3 GetUserDamagePoint(Faction side) const;

    // Pieces
    /// Null for an empty cell.
    Actor* GetActorByGlobalIndex(int index) const { return m_Actors.at(index).get(); }
    /// Throws for an empty cell.
    Actor& ActorAt(int index) const;
    std::vector<Actor*> ActorsOf(Faction side) const;
    void ChangeAllActorState(ActorState state);
    void ChangeFactionActorsState(Faction side, ActorState state);
    /// Marks the piece, and leads the chain's line to it.
    void ShowSelected(int index);
    int RandomActorColor(RandomGenerater& random) const;

    /// Shows the piece that the board has in that cell. It stands in `row`, which may be another.
    Actor& CreateActor(int index, int row);
    /// Makes it the piece of the slide's last cell, still standing in the first.
    Actor& BeginSlide(const Slide& slide);
    void DestroyActor(int index);

    /// With a lifetime of 0 it is the caller's to destroy. Its parent is the root unless another is given.
    Engine::SceneObject& CreateEffect(const Engine::Template& effect, Engine::Vec3 position, float lifetime,
                                      Engine::SceneObject* parent = nullptr);

    Board& GetBoard() { return m_Board; }
    const BoardLayout& GetLayout() const { return m_Layout; }
    SelectedLine& GetSelectedLine() { return m_SelectedLine; }
    Faction GetPlayerFaction() const { return m_PlayerFaction; }
    Engine::SceneObject& GetRoot() const { return m_Root; }

private:
    void UpdateInput(GameMode& match, float deltaTime);
    void UpdateRound(GameMode& match, float deltaTime);

    Faction m_PlayerFaction;
    int m_ActionColorCount;
    Board m_Board;
    BoardLayout m_Layout;
    std::vector<std::unique_ptr<Actor>> m_Actors; // by cell index

    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::SceneObject> m_Root, m_Cursor;
    Engine::Ref<Engine::SceneObject> m_HomeUserDamagePoint, m_AwayUserDamagePoint;
    SelectedLine m_SelectedLine;
    std::vector<DelayDestroy> m_DelayDestroys;

    ChainReader m_ChainReader;
    float m_RoundSecond, m_RoundRemainSecond;

    Chain m_SelectedActors;
    RoundState m_RoundState = RoundState::Count; // between rounds
    std::array<std::unique_ptr<BaseRoundTask>, static_cast<size_t>(RoundState::Count)> m_RoundTasks;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
