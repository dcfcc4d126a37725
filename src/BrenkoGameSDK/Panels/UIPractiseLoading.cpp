#include "BrenkoGameSDK/Panels/UIPractiseLoading.h"

#include "BrenkoGameSDK/ExchangePlatform.h"

namespace BrenkoGameSDK {

UIPractiseLoading& UIPractiseLoading::Create(ExchangePlatform& ctrl, Data aData)
{
    auto& panel = Open<UIPractiseLoading>(ctrl, "Loading");
    panel.m_Ctrl = &ctrl;
    panel.SetData(std::move(aData));
    return panel;
}

void UIPractiseLoading::Bind(Engine::Fields& fields)
{
    UIGamePanel::Bind(fields);
    fields("m_Quite", m_Quite);
}

void UIPractiseLoading::Started()
{
    ShowGame(m_AData.gameName, m_AData.gameIcon);
    // This panel has no time-out, so the button is the only way out of a wait for a silent server.
    m_Quite->onClick.Connect(*this, [this] { m_Ctrl->ReturnPlatform(false); });
}

} // namespace BrenkoGameSDK
