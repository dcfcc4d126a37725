#pragma once

#include "Engine/UI/InputField.h"

namespace BrenkoGameSDK {

/// A game's icon on the test panel. Its object is named after the game's number.
class GameChoice final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override
    {
        fields("input", m_Input);
        fields("mark", m_Mark);
        fields.Operation("Choose", [this] { m_Input->text = Object().Name(); });
    }

private:
    // Watched rather than set by the press, since the number can be typed too.
    void Tick() override { m_Mark->SetActive(m_Input->text == Object().Name()); }

    Engine::Ref<Engine::InputField> m_Input;
    Engine::Ref<Engine::SceneObject> m_Mark;
};

} // namespace BrenkoGameSDK
