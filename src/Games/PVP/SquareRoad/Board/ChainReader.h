#pragma once

#include "Engine/Core/Math.h"
#include "Games/PVP/SquareRoad/Rules/Board.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class GameMode;
class GameWorld;

/// Follows the mover's finger over the board, and sends one round input: a chain as it is released, or whatever there
/// is when the time is up.
class ChainReader {
public:
    ChainReader(GameMode& match, GameWorld& world) : m_Match(match), m_World(world) {}

    void OnUpdate(bool timeIsUp);
    /// Forgets a chain that is being drawn, and its marks on the board.
    void Reset();

private:
    static constexpr int kNoCell = -1;

    void Drag(Engine::Vec2 screenPosition);
    void Append(int index);
    void Undo();
    /// Answers the chain if it is long enough, and else an empty one.
    Chain Release();

    GameMode& m_Match;
    GameWorld& m_World;
    Chain m_Chain;
    int m_LastSelectedActorGlobalIndex = kNoCell; // where the finger was last
};

} // namespace BrenkoGameSDK::Games::SquareRoad
