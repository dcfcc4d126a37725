#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Text.h"

namespace KillVirus {

/// A text in the world that floats to the middle of the play area and fades away.
class SkerrowFloatTip final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("tipText", tipText); }

    void Float(std::string tipStr, std::function<void()> callBack)
    {
        constexpr float kSeconds = 1;
        constexpr float kEndY = -1;
        tipText->color = {0, 1, 1, 1};
        tipText->text = std::move(tipStr);
        Engine::MoveY(*this, kEndY, kSeconds);
        Engine::Fade(*tipText, 0, kSeconds).OnComplete(std::move(callBack));
    }

private:
    Engine::Ref<Engine::Text> tipText;
};

} // namespace KillVirus
