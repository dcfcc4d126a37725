/*
 * Falls and pops tween the candy's object, while the landing bounce tweens only the picture, so a
 * bounce never shifts the object's place on the board.
 */
#include "Games/PVE/Mirtavo/Kit/View/CandyView.h"

using namespace Engine;

namespace Mirtavo {

void CandyView::KindLook::Bind(Fields& fields)
{
    fields("sprite", sprite);
    fields("tint", tint);
}

void CandyView::Bind(Fields& fields)
{
    fields("picture", m_Picture);
    fields("looks", m_Looks);
    fields("gravity", m_Gravity);
}

void CandyView::SetKind(Candy kind)
{
    m_Kind = kind;
    m_Picture->sprite = Look().sprite;
}

Tween CandyView::Drop(float y, float top, float delay)
{
    const auto fadeIn = [this, top] {
        constexpr float kFadeHeight = 90;
        m_Picture->color.a = glm::clamp(1 - (Object().LocalPosition().y - top) / kFadeHeight, 0.0f, 1.0f);
    };
    // Sets the alpha at once, so it is already right while the candy waits out its delay.
    fadeIn();
    // One acceleration for all, so that no candy overtakes the one below it.
    const float seconds = std::sqrt(2 * (Object().LocalPosition().y - y) / m_Gravity);
    // InQuad covers distance by the square of the time, as a real fall does: 140 units at 7000
    // take sqrt(280 / 7000) = 0.2 seconds. The object must not start below y, or the root is taken
    // of a negative number.
    return MoveLocalY(*this, y, seconds).Ease(Ease::InQuad).Delay(delay).OnUpdate(fadeIn).OnComplete([this] {
        Land();
    });
}

void CandyView::Land()
{
    KillTweens(m_Picture);
    MoveLocal(m_Picture, Vec3(0), 0.25f).From(Vec3(0, -12, 0)).Ease(Ease::OutBack);
    Scale(m_Picture, 1, 0.25f).From(Vec3(1.14f, 0.82f, 1)).Ease(Ease::OutBack);
}

Tween CandyView::Pop()
{
    return Sequence(*this)
        .Append(Scale(*this, 1.25f, 0.07f))
        .Append(Scale(*this, 0, 0.13f).Ease(Ease::InQuad))
        .OnComplete([this] { Destroy(Object()); });
}

} // namespace Mirtavo
