/*
 * Builds a chain from the mover's drag and sends it as the round's input. Each frame OnUpdate
 * reads the gesture, and Drag turns its place into a cell and lengthens or shortens the chain.
 * Release hands the chain over and wipes its marks. The chain holds indices of the whole board, so
 * Drag adds the mover's first row to the row within the half.
 */
#include "Games/PVP/SquareRoad/Board/ChainReader.h"

#include "Engine/Core/Log.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/Rules/Chain.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

void ChainReader::OnUpdate(bool timeIsUp)
{
    const GestureInfo gesture = m_Match.GetInputService().GetGesture();
    Chain chain;
    if (gesture.State == GestureState::End || (timeIsUp && gesture.State != GestureState::None))
        chain = Release();
    else if (gesture.State != GestureState::None)
        Drag(gesture.Position);

    // While there is time, a chain that is too short sends nothing and the player may try again.
    // Once the time is up, even an empty one is sent to finish the reading.
    if (!chain.empty() || timeIsUp) {
        m_Match.GetNetworkService().Send(RoundInputNetworkEvent(std::move(chain)));
        m_Match.OnFinishReadRoundInput();
    }
}

void ChainReader::Reset()
{
    m_Chain.clear();
    m_LastSelectedActorGlobalIndex = kNoCell;
    m_World.GetSelectedLine().Reset();
    m_World.ChangeAllActorState(ActorState::Normal);
}

void ChainReader::Drag(Vec2 screenPosition)
{
    const Faction mover = m_Match.GetCurrentFaction();
    const Grid& grid = m_World.GetBoard().Shape();
    const std::optional<FactionInfo> cell = m_World.TryGetFactionInfoByScreenPosition(screenPosition);
    const int index = cell && cell->faction == mover ? grid.Index(cell->x, grid.FirstRow(mover) + cell->y) : kNoCell;
    // Acts once per cell entered. Leaving the cells is recorded too, so coming back to the same
    // one counts again.
    if (std::exchange(m_LastSelectedActorGlobalIndex, index) == index || index == kNoCell)
        return;

    // Going back one cell takes the last one off: 4, 5, 6 becomes 4, 5 when the finger returns to
    // 5.
    if (m_Chain.size() >= 2 && index == m_Chain[m_Chain.size() - 2])
        Undo();
    else if (CanExtend(m_World.GetBoard(), mover, m_Chain, index))
        Append(index);
}

void ChainReader::Append(int index)
{
    // The first cell fixes the colour. These marks must come before ShowSelected, or they would
    // overwrite its Selected state.
    if (m_Chain.empty()) {
        const int color = m_World.ActorAt(index).GetActorColor();
        for (Actor* actor : m_World.ActorsOf(m_Match.GetCurrentFaction()))
            actor->ChangeActorState(actor->GetActorColor() == color ? ActorState::CanSelect : ActorState::CantSelect);
    }
    m_Chain.push_back(index);
    m_World.ShowSelected(index);
    PlaySound(AudioPath::SOUND_SFX_BUTTON);
}

void ChainReader::Undo()
{
    m_World.ActorAt(m_Chain.back()).ChangeActorState(ActorState::CanSelect);
    m_World.GetSelectedLine().RemoveLastPoint();
    m_Chain.pop_back();
}

Chain ChainReader::Release()
{
    Log::Info("OnUpdate_EndReadInput");
    // Copied here because Reset clears m_Chain.
    Chain chain = m_Chain.size() >= kShortestChain ? m_Chain : Chain();
    if (!chain.empty())
        PlaySound(AudioPath::SOUND_BUTTON_ELIM_DIMAOND);
    Reset();
    return chain;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
