/*
 * Keeps one error dialog at a time through CurrentError and returns to the host when its button is
 * pressed. Create calls SetData before it hands the dialog out, and ButtonClick depends on the
 * m_Ctrl set there.
 */
#include "BrenkoGameSDK/Panels/UIError.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "BrenkoGameSDK/GameCtrl.h"
#include "Engine/Os/Device.h"
#include "Engine/UI/Text.h"

namespace BrenkoGameSDK {
namespace {

bool IsLandscape(const ExchangePlatform& ctrl)
{
    return ctrl.GameCtrl().GetGameType() == GameTypes::kLandscape;
}

} // namespace

UIError& UIError::Create(ExchangePlatform& ctrl, const std::string& msg)
{
    // The reference goes missing once the dialog is closed, so the next error opens a new one
    // instead of writing to the old.
    if (!CurrentError) {
        CurrentError = Open<UIError>(ctrl, "Error");
        if (IsLandscape(ctrl))
            CurrentError->HalveDialog();
    }
    CurrentError->SetData(ctrl, msg);
    return CurrentError;
}

void UIError::Bind(Engine::Fields& fields)
{
    fields("m_Msg", m_Msg);
    fields("m_Confirm", m_Confirm);
}

void UIError::SetData(ExchangePlatform& ctrl, const std::string& msg)
{
    m_Ctrl = &ctrl;
    m_Msg->text = msg;
}

void UIError::Created()
{
    m_Confirm->onClick.Connect(*this, [this] { ButtonClick(); });
}

void UIError::ButtonClick()
{
    const bool isLand = IsLandscape(*m_Ctrl);
    if (isLand)
        Engine::Screen::Get().orientation = Engine::Orientation::Portrait;
    m_Ctrl->ReturnPlatform(isLand);
}

} // namespace BrenkoGameSDK
