#pragma once

#include "Engine/UI/Text.h"

namespace KillVirus {

/// The number on a virus.
class VirusHealthBar final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_healthText", _healthText); }

    /// Shows the text, and chooses the size that all later values of this life are shown at.
    void Initi(std::string text);
    void SetValue(float value);

private:
    Engine::Ref<Engine::Text> _healthText;
};

} // namespace KillVirus
