#pragma once

#include "Engine/Core/Math.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class GameMode;

enum class GestureState { None, Begin, Move, End };

struct GestureInfo {
    GestureState State = GestureState::None;
    Engine::Vec2 Position{0}; // screen pixels
};

/// Reads the first finger, or else the pointer, as one gesture while a round's input is awaited.
class InputService {
public:
    void OnUpdate(const GameMode& match, float deltaTime);
    GestureInfo GetGesture() const { return m_GestureInfo; }

private:
    GestureInfo m_GestureInfo;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
