/*
 * Holds a practice game's three texts for a loading panel: `SetData` takes them over without
 * touching any element, and `QuiteLoading` closes the panel.
 */
#pragma once

#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "Engine/UI/Button.h"

namespace BrenkoGameSDK {

/// Names a practice game until it starts.
class UIPractiseLoading final : public UIGamePanel {
public:
    struct Data {
        std::string gameName, gameIcon, gameNo;
    };

    static UIPractiseLoading& Create(ExchangePlatform& ctrl, Data aData);

    void Bind(Engine::Fields& fields) override;
    void SetData(Data aData) { m_AData = std::move(aData); }
    void QuiteLoading() { Close(); }

private:
    void Started() override;

    Data m_AData;
    Engine::Ref<Engine::Button> m_Quite;
};

} // namespace BrenkoGameSDK
