/*
 * Fills in the score, lights the first stars of the row (two of three for a count of 2) and then
 * shows the card.
 */
#include "Games/PVE/Mirtavo/Kit/View/EndPopup.h"

using namespace Engine;

namespace Mirtavo {

void EndPopup::Bind(Fields& fields)
{
    fields("score", m_Score);
    fields("stars", m_Stars);
}

void EndPopup::Open(int score, int stars)
{
    m_Score->text = std::to_string(score);
    for (const Ref<SceneObject>& star : m_Stars)
        star->SetActive(stars-- > 0);
    Object().SetActive(true);
}

} // namespace Mirtavo
