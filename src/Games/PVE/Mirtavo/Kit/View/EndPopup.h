#pragma once

#include "Engine/UI/Text.h"

namespace Mirtavo {

/// The card that tells of a win or a loss.
class EndPopup final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Open(int score, int stars);

private:
    Engine::Ref<Engine::Text> m_Score;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Stars;
};

} // namespace Mirtavo
