/*
 * Asks for confirmation before a game is left and runs one of two actions given by the caller.
 * Create calls SetData before ShowView, which reads the game's type through m_Ctrl. Quite runs the
 * back action, reports the time played and then closes, while Cancel closes first and then runs
 * its action.
 */
#include "BrenkoGameSDK/Panels/UIForfeitMatch.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MatchingCtrl.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

#include <fmt/core.h>

namespace BrenkoGameSDK {

UIForfeitMatch& UIForfeitMatch::Create(ExchangePlatform& ctrl, Action back, Action cancel, int type)
{
    auto& dialog = Open<UIForfeitMatch>(ctrl, "Forfeit match");
    if (type == 1)
        dialog.HalveDialog();
    dialog.SetData(ctrl, std::move(back), std::move(cancel));
    dialog.ShowView();
    return dialog;
}

void UIForfeitMatch::Bind(Engine::Fields& fields)
{
    fields("m_title", m_title);
    fields("m_Des", m_Des);
    fields("m_QuitBtn", m_QuitBtn);
    fields("m_CancelBtn", m_CancelBtn);
}

void UIForfeitMatch::SetData(ExchangePlatform& ctrl, Action back, Action cancel)
{
    m_Ctrl = &ctrl;
    m_Back = std::move(back);
    m_Cancel = std::move(cancel);
}

void UIForfeitMatch::Created()
{
    m_QuitBtn->onClick.Connect(*this, [this] { Quite(); });
    m_CancelBtn->onClick.Connect(*this, [this] { Cancel(); });
}

void UIForfeitMatch::ShowView()
{
    const int type = m_Ctrl->GameCtrl().GetGameType();
    // The wording follows the current game's type and not the type passed to Create, which only
    // affects the dialog's size.
    const bool leavingLoses = type == GameTypes::kTurnBased || type == GameTypes::kLandscape;
    m_title->text = leavingLoses ? "Forfeit Match" : "Quit";
    m_Des->text =
        leavingLoses ? "You will lose the game if you quite now!" : "Are you sure you want to quite the game?";
}

void UIForfeitMatch::Quite()
{
    if (m_Back)
        Engine::Guarded(Object(), m_Back);
    const double played = Engine::Time::RealNow() - m_Ctrl->GameCtrl().StartTime;
    // Three decimals are kept, so 12.3456 seconds are sent as "12.346".
    const DotData dot = m_Ctrl->MatchingCtrl().GameDot({{"GameTime", fmt::format("{:.3f}", played)}});
    m_Ctrl->SendDot("Game_quit_confirm_btn_click", dot);
    Close();
}

void UIForfeitMatch::Cancel()
{
    // m_Cancel is read after Close, so this relies on Close not freeing the panel on the spot.
    Close();
    if (m_Cancel)
        m_Cancel();
}

} // namespace BrenkoGameSDK
