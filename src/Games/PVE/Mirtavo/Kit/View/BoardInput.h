#pragma once

#include "Engine/UI/Pointer.h"
#include "Games/PVE/Mirtavo/Kit/View/BoardView.h"

namespace Mirtavo {

/// Turns a swipe, or taps on two neighbours, into a swap. It stands on the object of the board's view.
class BoardInput final : public Engine::PointerHandler {
public:
    void Bind(Engine::Fields& fields) override { fields("swipeLength", m_SwipeLength); }

    /// A swipe or tap that ends while this answers false is dropped.
    std::function<bool()> isOpen = [] { return false; };
    /// Always of two neighbouring cells of the board.
    Engine::Signal<Swap> swapped;

private:
    void Created() override { m_Board = Object().Get<BoardView>(); }
    void PointerPressed(Engine::Vec2 pixel) override;
    void PointerDragged(Engine::Vec2 pixel) override;
    void PointerReleased(Engine::Vec2 pixel) override;

    void Tap(Cell cell);
    void Offer(Swap swap);
    void Select(std::optional<Cell> cell);

    float m_SwipeLength = 40;
    Engine::Ref<BoardView> m_Board;
    std::optional<Engine::Vec2> m_Press; // in the board's space, until it has become a swipe or a tap
    std::optional<Cell> m_Selected;
};

} // namespace Mirtavo
