/*
 * Runs the prop slots and the two timed panels. A slot creates the art for its prop and passes
 * clicks to the bingo view. A panel's EnterState stores a callback and starts a countdown, and its
 * ExitState stops the countdown and calls back. The G panel can also be closed by picking a ball.
 */
#include "Games/PVE/BingGo/View/PropViews.h"

#include "Engine/Content/Instantiate.h"
#include "Games/PVE/BingGo/BingGoCtrl.h"
#include "Games/PVE/BingGo/View/BingGoView.h"

namespace BINGGOGAME {

using namespace Engine;

namespace {

/// The second that has begun does not count, so a fresh buff of ten seconds has nine.
int WholeSecondsLeft(const PropBuff& buff)
{
    constexpr float kRoundingNoise = 0.001f;
    // The cast drops the fraction: 10 seconds less 0.001 is 9.999, which gives 9. Without the
    // subtraction an exact 10 would give 10, and a hair less would give 9.
    return static_cast<int>(buff.GetBuffRemainTime(BingGoCtrl::Instance->Now()) - kRoundingNoise);
}

} // namespace

void BingGoPropItemView::Bind(Fields& fields)
{
    fields("res", res);
    fields("btn", btn);
}

void BingGoPropItemView::Created()
{
    btn->onClick.Connect(*this, [this] {
        if (!data)
            return;
        parentView->RequestUseProp(*data);
        PlaySound(AudioPath::SOUND_SFX_BINGO_ITEMUSE);
    });
}

void BingGoPropItemView::SetData(std::optional<BingGoPropItemData> prop)
{
    // Compared before `data` is replaced. The art is kept for a prop of the same type, but a click
    // still uses the new data.
    const bool sameArt = prop && data && prop->type == data->type;
    data = prop;
    if (sameArt)
        return;
    if (itemObj)
        Destroy(itemObj);
    itemObj = prop ? &Instantiate(res->ArtOf(prop->type), Object()) : nullptr;
}

void BingGoPropGView::Bind(Fields& fields)
{
    fields("time", time);
    fields("itemList", itemList);
}

void BingGoPropGView::EnterState(const PropBuff& buff, std::function<void(Choice)> done)
{
    // The balls are gathered once, at the first opening, and reused afterwards.
    if (itemListSpt.empty()) {
        for (SceneObject& child : itemList->Children()) {
            itemListSpt.emplace_back(child.Get<BingGoNumInfoView>());
            itemListSpt.back()->action = [this](const BingGoNumInfo& info) { ExitState(info); };
        }
    }
    doneFun = std::move(done);
    buffdata = buff.data;

    for (size_t i = 0; i < itemListSpt.size(); ++i) {
        itemListSpt[i]->Object().SetActive(i < buffdata.size());
        if (i < buffdata.size())
            itemListSpt[i]->SetData(buffdata[i].numInfo);
    }
    // `at` needs the list to hold at least kMostGCandidates balls. Smaller sets skip this step.
    if (buffdata.size() == BingGoConfig::kMostGCandidates)
        itemListSpt.at(buffdata.size() - 1)->HideNumber();

    // A countdown left from an earlier opening would close this one too soon.
    StopAllRoutines();
    StartRoutine(OnRefreshGameCountdown(WholeSecondsLeft(buff)));
}

Routine BingGoPropGView::OnRefreshGameCountdown(int seconds)
{
    time->text = std::to_string(seconds);
    while (seconds > 0) {
        co_await Seconds(1);
        time->text = std::to_string(--seconds);
    }
    ExitState(std::nullopt);
}

void BingGoPropGView::ExitState(Choice info)
{
    StopAllRoutines();
    // The callback is taken out before it is called, so a second exit does nothing, and a callback
    // that reopens the panel does not lose its new one.
    if (const auto done = std::exchange(doneFun, nullptr))
        done(info);
}

void BingGoDiamondView::EnterState(const PropBuff& buff, std::function<void()> done)
{
    doneFun = std::move(done);
    StopAllRoutines();
    StartRoutine(OnRefreshGameCountdown(WholeSecondsLeft(buff)));
}

Routine BingGoDiamondView::OnRefreshGameCountdown(int seconds)
{
    // The first figure stays for two seconds, and the panel closes on 1.
    time->text = std::to_string(seconds);
    // The figure is written before it is lowered, unlike in the G panel: 9 shows as 9, 9, 8 and so
    // on to 1, and still lasts nine seconds.
    for (; seconds > 0; --seconds) {
        co_await Seconds(1);
        time->text = std::to_string(seconds);
    }
    ExitState();
}

void BingGoDiamondView::ExitState()
{
    StopAllRoutines();
    if (const auto done = std::exchange(doneFun, nullptr))
        done();
}

} // namespace BINGGOGAME
