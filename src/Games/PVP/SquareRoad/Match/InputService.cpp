/*
 * Reduces touches and the pointer to one gesture a frame while the match reads a chain, and clears
 * it in any other state. The first touch goes before the pointer, which is used only when there
 * are no touches.
 */
#include "Games/PVP/SquareRoad/Match/InputService.h"

#include "Engine/Input/Input.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {
namespace {

GestureState StateOf(TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        return GestureState::Begin;
    // A resting finger still counts as Move. Phases not named here end the gesture.
    return phase == TouchPhase::Moved || phase == TouchPhase::Stationary ? GestureState::Move : GestureState::End;
}

GestureState PointerStateAfter(GestureState last)
{
    if (Input::PointerPressed())
        return GestureState::Begin;
    if (Input::PointerHeld())
        return GestureState::Move;
    // A gesture whose release was not seen is closed all the same: Move, then no button, gives
    // End, and the frame after gives None.
    const bool vanished = last == GestureState::Begin || last == GestureState::Move;
    return Input::PointerReleased() || vanished ? GestureState::End : GestureState::None;
}

} // namespace

void InputService::OnUpdate(const GameMode& match, float /*deltaTime*/)
{
    if (match.GetGameState() != GameState::ReadRoundInput)
        m_GestureInfo = {};
    else if (const std::span<const Touch> touches = Input::Touches(); !touches.empty())
        m_GestureInfo = {StateOf(touches.front().phase), touches.front().position};
    else
        m_GestureInfo = {PointerStateAfter(m_GestureInfo.State), Input::PointerPosition()};
}

} // namespace BrenkoGameSDK::Games::SquareRoad
