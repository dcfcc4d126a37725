/*
 * Pops up a card with the level coin and a random tip, and turns a coin on it frame by frame. The
 * tips are read once in Created(), so that must have run before Active() picks one.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UISettlePanel.h"

#include "Engine/Content/Resources.h"
#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Tool/EventManager.h"

namespace KillVirus {

using namespace Engine;

namespace {

constexpr float kPopSeconds = 0.5f;

/// Each tip ends with a slash. Line breaks mean nothing.
std::vector<std::string> SplitTips(std::string_view text)
{
    // "a/b\nc/d" gives "a" and "bc": the line break is skipped, and "d" is dropped for want of a
    // closing slash.
    std::vector<std::string> tips;
    std::string tip;
    for (const char letter : text) {
        if (letter == '/')
            tips.push_back(std::exchange(tip, {}));
        else if (letter != '\r' && letter != '\n')
            tip += letter;
    }
    return tips;
}

} // namespace

void UISettlePanel::Bind(Fields& fields)
{
    fields("_coinSheets", _coinSheets);
    fields("_resultBg", _resultBg);
    fields("coinImage", coinImage);
    fields("_coinText", _coinText);
    fields("_tipText", _tipText);
    fields("getAwardBtn", getAwardBtn);
}

void UISettlePanel::Created()
{
    _tipStrList = SplitTips(Resources::LoadTable<std::string>("Tip"));
    getAwardBtn->onClick.Connect(*this, [] { Tool::EventManager::TriggerEvent(FirstByteClick5DownEvent{}); });
}

void UISettlePanel::Active()
{
    Object().SetActive(true);
    Scale(_resultBg, 1, kPopSeconds).From(Vec3(0)).Ease(Ease::OutBounce);
    // Starts the coin at its first sheet each time the card is shown.
    _count = 0;
    ShowCoinSheet();
    _tipText->text = Random::Pick(_tipStrList);
    _coinText->text = std::to_string(VirusGameDataAdapter::GetCurLevelCoin());
}

void UISettlePanel::UnActive()
{
    // The object is switched off only when the shrinking has ended, so that it can be seen.
    Scale(_resultBg, 0, kPopSeconds).Ease(Ease::InBounce).OnComplete([this] { Object().SetActive(false); });
}

void UISettlePanel::SetCoinText(int coin)
{
    _coinText->text = VirusTool::GetStrByIntger(coin);
}

void UISettlePanel::Tick()
{
    ++_count;
    ShowCoinSheet();
}

void UISettlePanel::ShowCoinSheet()
{
    constexpr size_t kFramesPerSheet = 5;
    // Also keeps the remainder below from dividing by zero.
    if (_coinSheets.empty())
        return;
    // Each sheet stays for 5 frames, so the speed follows the frame rate. With 8 sheets, frame 42
    // gives 42 / 5 = 8, which wraps to sheet 0.
    coinImage->sprite = _coinSheets[_count / kFramesPerSheet % _coinSheets.size()];
    coinImage->SetNativeSize();
}

} // namespace KillVirus
