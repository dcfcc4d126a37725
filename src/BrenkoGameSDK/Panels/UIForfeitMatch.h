#pragma once

#include "BrenkoGameSDK/Contract/Callbacks.h"
#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "Engine/UI/Button.h"

namespace BrenkoGameSDK {

/// Asks a player who has pressed a game's exit button whether to leave.
class UIForfeitMatch final : public UIPanel {
public:
    /// Either action may be empty. Type 1 halves the dialog's size.
    static UIForfeitMatch& Create(ExchangePlatform& ctrl, Action back, Action cancel, int type);

    void Bind(Engine::Fields& fields) override;
    void SetData(ExchangePlatform& ctrl, Action back, Action cancel);
    void CloseExitGameTip() { Close(); }

    void Quite();
    void Cancel();

private:
    void Created() override;
    void ShowView();

    Action m_Back, m_Cancel;
    Engine::Ref<Engine::Text> m_title, m_Des;
    Engine::Ref<Engine::Button> m_QuitBtn, m_CancelBtn;
};

} // namespace BrenkoGameSDK
