#pragma once

#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "Engine/UI/Button.h"

namespace BrenkoGameSDK {

/// Tells of a failure that ends the flow. Its one button returns to the host.
class UIError final : public UIPanel {
public:
    static constexpr const char* kConnectionLost = "You've lost your network connection.";
    static constexpr const char* kCannotConnect = "Unable to connect to server.";
    static constexpr const char* kCannotPlay = "Sorry, this game could not be started.";

    /// If one is open, only its text is replaced.
    static UIError& Create(ExchangePlatform& ctrl, const std::string& msg);
    static inline Engine::LifeRef<UIError> CurrentError;

    void Bind(Engine::Fields& fields) override;
    void SetData(ExchangePlatform& ctrl, const std::string& msg);
    void ButtonClick();

private:
    void Created() override;

    Engine::Ref<Engine::Text> m_Msg;
    Engine::Ref<Engine::Button> m_Confirm;
};

} // namespace BrenkoGameSDK
