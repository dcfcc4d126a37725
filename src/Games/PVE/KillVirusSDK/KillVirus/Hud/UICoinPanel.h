/*
 * Joins a coin counter to the event that adds to the total: the counter handles the flight and the
 * moving number, the panel supplies the total, the text and the sound.
 */
#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Listener.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/BasePanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/CoinCounter.h"

namespace KillVirus {

/// Shows the total coin.
class UICoinPanel final : public Listener<BasePanel, UIVirusAddTotalCoinEvent> {
public:
    void Bind(Engine::Fields& fields) override { m_Coins.Bind(fields); }
    void Active() override;
    void UnActive() override;

    void SetCoinText();
    void OnEvent(UIVirusAddTotalCoinEvent event) override;

private:
    void Created() override { Show(0); }
    void Tick() override;
    void Show(int coins);
    Engine::Routine Jingle();

    CoinCounter m_Coins;
    // Kept so that a landing coin can tell whether a jingle is still running.
    Engine::RoutineHandle m_Jingle;
};

} // namespace KillVirus
