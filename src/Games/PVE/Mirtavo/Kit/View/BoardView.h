#pragma once

#include "Engine/Core/Signal.h"
#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"
#include "Games/PVE/Mirtavo/Kit/View/CandyView.h"

#include <map>

namespace Mirtavo {

/// Shows a board and what happens on it. Each routine ends when its candies are at rest.
class BoardView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Lays the tray and pours the candies in.
    Engine::Routine Deal(Board board);
    Engine::Routine Exchange(Swap swap);
    /// There and back.
    Engine::Routine Refuse(Swap swap);
    Engine::Routine Clear(Clearing clearing);
    /// Gathers the candies, and spreads them as they lie on that board.
    Engine::Routine Shuffle(Board board);

    void Select(std::optional<Cell> cell);
    /// A burst with those points, anywhere on the board.
    void Celebrate(int points);

    /// Null where there is no cell.
    CandyView* CandyAt(Cell cell) const;
    /// The square under a point of this object's space, be it a cell of the board or not.
    Cell CellAt(Engine::Vec2 point) const;

    Engine::Signal<const CandyView&> popped;

private:
    Engine::Vec3 PositionOf(Cell cell) const;
    Engine::SceneObject& Place(const Engine::Template& what, Engine::SceneObject& layer, Engine::Vec3 position) const;
    void AddCandy(Candy kind, Cell cell, Cell start);
    Engine::Tween Drop(Cell cell, float delay);
    Engine::Tween Slide(Swap swap);
    Engine::Routine Refill(std::vector<Fall> falls);
    void Burst(const CandyView& candy);
    void ShowPoints(int points, Engine::Vec3 position, Engine::Color tint);

    float m_CellSize = 124;
    Engine::Template m_Tile, m_Candy, m_Burst, m_Points;
    Engine::Ref<Engine::SceneObject> m_TileLayer, m_CandyLayer, m_EffectLayer, m_Selection;
    Engine::AudioClipPtr m_SelectSound, m_SwapSound, m_RefuseSound, m_LandSound, m_ShuffleSound, m_BonusSound;
    std::vector<Engine::AudioClipPtr> m_PopSounds; // rising with each wave of a cascade

    Engine::Vec2 m_Middle{0};     // in columns and rows
    std::map<int, int> m_TopRows; // by column
    std::map<Cell, Engine::Ref<CandyView>> m_Candies;
};

} // namespace Mirtavo
