/*
 * Turns pointer events into swaps of two neighbouring cells. A press is kept until it becomes
 * either a swipe, once it is long enough, or a tap on release. Both ways end in Offer, which drops
 * the selection and passes on only swaps between two candies.
 */
#include "Games/PVE/Mirtavo/Kit/View/BoardInput.h"

#include "Engine/UI/Canvas.h"

using namespace Engine;

namespace Mirtavo {

void BoardInput::PointerPressed(Vec2 pixel)
{
    m_Press = ScreenToLocal(Object(), pixel);
}

void BoardInput::PointerDragged(Vec2 pixel)
{
    if (!m_Press)
        return;
    const Vec2 way = ScreenToLocal(Object(), pixel) - *m_Press;
    if (glm::length(way) < m_SwipeLength)
        return;
    // Taking the press here lets it give one swipe at most and keeps the release from treating it
    // as a tap.
    const Cell from = m_Board->CellAt(*std::exchange(m_Press, std::nullopt));
    // The longer axis decides. Upward movement has positive y but leads to a lower row, hence the
    // reversed sign.
    const Cell step = std::abs(way.x) > std::abs(way.y) ? Cell{way.x > 0 ? 1 : -1, 0} : Cell{0, way.y > 0 ? -1 : 1};
    if (isOpen())
        Offer({from, from + step});
}

void BoardInput::PointerReleased(Vec2 pixel)
{
    PointerDragged(pixel); // a flick may be over within one frame
    if (const std::optional<Vec2> press = std::exchange(m_Press, std::nullopt); press && isOpen())
        Tap(m_Board->CellAt(*press));
}

void BoardInput::Tap(Cell cell)
{
    if (m_Selected && m_Selected->Touches(cell))
        Offer({*m_Selected, cell});
    else if (m_Selected == cell || !m_Board->CandyAt(cell))
        Select(std::nullopt);
    else
        Select(cell);
}

void BoardInput::Offer(Swap swap)
{
    Select(std::nullopt);
    if (m_Board->CandyAt(swap.from) && m_Board->CandyAt(swap.to))
        swapped(swap);
}

void BoardInput::Select(std::optional<Cell> cell)
{
    m_Selected = cell;
    m_Board->Select(cell);
}

} // namespace Mirtavo
