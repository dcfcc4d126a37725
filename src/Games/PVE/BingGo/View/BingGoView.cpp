/*
 * Shows a round and passes the player's input to the controller. Created builds the cells and the
 * balls once; OnEnter then ties them to a model and redraws the card, and must come before the
 * refreshes, which read that model. Results arrive as messages when the model already holds the
 * new state, and the view compares it with what it last showed or plays it out over time. The
 * tweens of the bar and the score are kept so that a newer one can replace them.
 */
#include "Games/PVE/BingGo/View/BingGoView.h"

#include "Engine/Content/Instantiate.h"
#include "Games/PVE/BingGo/BingGoGameCtrl.h"

#include <algorithm>

namespace BINGGOGAME {

using namespace Engine;
using namespace AudioPath;

namespace {

constexpr Color kRed = Color::Hex(0xff4550);

/// As in "12,345".
std::string Grouped(int value)
{
    std::string text = std::to_string(std::max(value, 0));
    // Signed, so a text of up to three digits stops at once. For 1234567 commas go in at 4 and
    // then at 1, giving 1,234,567.
    for (auto at = std::ssize(text) - 3; at > 0; at -= 3)
        text.insert(at, ",");
    return text;
}

std::optional<SpriteTip> WarningAt(int secondsLeft)
{
    // Matches single values, so the countdown must be shown for each second or a warning is
    // missed.
    switch (secondsLeft) {
    case 30: return SpriteTip::ThirtySeconds;
    case 3: return SpriteTip::ThreeSeconds;
    case 2: return SpriteTip::TwoSeconds;
    case 1: return SpriteTip::OneSecond;
    case 0: return SpriteTip::TimeUp;
    default: return std::nullopt;
    }
}

} // namespace

void BingGoView::Bind(Fields& fields)
{
    fields("gameView", gameView);
    fields("downArea", downArea);
    fields("mapParent", mapParent);
    fields("clockObj", clockObj);
    fields("clockTxt", clockTxt);
    fields("timeCut", timeCut);
    fields("gameBeforeTimeObj", gameBeforeTimeObj);
    fields("recordParent", recordParent);
    fields("recordItem", recordItem);
    fields("recordItemPos", recordItemPos);
    fields("operationPro", operationPro);
    fields("score", score);
    fields("scoreNew", scoreNew);
    fields("scoreTip", scoreTip);
    fields("bingGoBtn", bingGoBtn);
    fields("ButBack", ButBack);
    fields("bingGoTip", bingGoTip);
    BindProps(fields);
}

void BingGoView::Created()
{
    BuildCard();
    BuildStrip();
    for (SceneObject& slot : propList->Children()) {
        propListSpt.emplace_back(slot.Get<BingGoPropItemView>());
        propListSpt.back()->parentView = this;
    }
    buffGView = propGView->Get<BingGoPropGView>();
    bingGoBtn->onClick.Connect(*this, [this] { RequestBingGo(); });
    ButBack->onClick.Connect(*this, [this] { BackClick(); });
}

void BingGoView::BuildCard()
{
    // The first child is the pattern and must exist; cells already in the scene are kept.
    while (mapParent->ChildCount() < kCardSize * kCardSize)
        Instantiate(mapParent->Child(0), *mapParent);

    for (int index = 0; index < kCardSize * kCardSize; ++index) {
        // Children run row by row: on a card of size 5, index 7 is x = 2, y = 1.
        const CellPos pos{index % kCardSize, index / kCardSize};
        numMapView[pos.x][pos.y] = mapParent->Child(index).Get<BingGoMapItemView>();
        CellView(pos).Init(*this, pos);
    }
}

void BingGoView::BuildStrip()
{
    // One ball more than there are places, so that one can fade out while a new one comes in.
    for (int index = 0; index <= kStripSlots; ++index) {
        SceneObject& ball = index == 0 ? *recordItem : Instantiate(*recordItem, recordItem->Parent());
        recordItemSpts.emplace_back(ball.Get<BingGoNumInfoView>());
        recordItemSpts.back()->Init(*this, kStripSlots);
    }
}

void BingGoView::OnEnter(BingGoCtrl& controller, std::shared_ptr<BingGoModel> round)
{
    ctrl = controller;
    // The cells point into this model, so the view has to hold it, and a new round must refresh
    // them all before one is used.
    model = std::move(round);
    ResetView();
    OnRefreshGamePropItem();
    for (const auto& column : model->numMap) {
        for (const BingGoNumItemData& cell : column)
            CellView(cell.pos).OnRefresh(&cell, /*lineRefresh=*/true);
    }
    OnRefreshGameCountdown();
}

void BingGoView::ResetView()
{
    recordParent->SetActive(false);
    for (BingGoNumInfoView& ball : recordItemSpts)
        ball.ResetView();
    showScore = 0;
    score->text = scoreNew->text = "0";
}

Routine BingGoView::GameBeforeTime()
{
    // Lights the last figure first, and those lit stay on until the end. The counter stops at 1,
    // since size_t cannot go below zero.
    for (size_t figure = gameBeforeTimeObj.size(); figure > 0; --figure) {
        gameBeforeTimeObj[figure - 1]->SetActive(true);
        PlaySound(SOUND_SFX_BINGO_COUNTDOWN, AudioMgr::PlayType::NoLimit);
        co_await Seconds(1);
    }
    for (SceneObject& figure : gameBeforeTimeObj)
        figure.SetActive(false);
}

void BingGoView::OnStateEvent(EBingState before, EBingState next)
{
    if (before == EBingState::Runing && next == EBingState::BuffTime)
        operationProTween.Pause();
    else if (before == EBingState::BuffTime && next == EBingState::Runing)
        operationProTween.Resume();
}

void BingGoView::OnRefreshCurTarNumInfo(float time)
{
    // The ball that faded out last comes to the front: a b c d becomes d a b c. It needs its new
    // number before RefreshPos shows it.
    std::ranges::rotate(recordItemSpts, recordItemSpts.end() - 1);
    recordItemSpts.front()->SetData(model->CurrentCall());
    for (int index = 0; index < std::ssize(recordItemSpts); ++index)
        recordItemSpts[index]->RefreshPos(index);

    // A bar still running for the earlier call would also reach OperationProDone.
    operationProTween.Kill();
    operationPro->fill = 1;
    operationProTween = Fill(operationPro, 0, time).Ease(Ease::Linear).OnComplete([this] { OperationProDone(); });
}

void BingGoView::OnRefreshGameCountdown()
{
    constexpr int kHurrySeconds = 10;
    const int seconds = model->gameCountdown;
    timeCut->text = BrenkoGameSDK::ClockText(seconds);
    if (const std::optional<SpriteTip> warning = WarningAt(seconds))
        bingGoTip->CreateSpriteTip(*warning);

    const bool hurry = seconds <= kHurrySeconds;
    clockTxt->color = hurry ? kRed : kWhite;
    if (hurry)
        clockObj->Play("timeAnim");
}

void BingGoView::RequestBingGo()
{
    PlaySound(SOUND_SFX_BINGO_CLICK);
    if (ctrl)
        ctrl->OnBingGoOperation();
}

void BingGoView::BackClick()
{
    BingGoGameCtrl::Instance().GameExit();
}

void BingGoView::OnTouchReslut(CellPos pos, const OnOperationMessage& message)
{
    if (message.isClickReslut)
        CellView(pos).OnRefresh(&model->GetItemData(pos), /*lineRefresh=*/false);
    else
        CellView(pos).PlayFailAnim();
}

void BingGoView::OnOperationReslut(const OnOperationMessage& message)
{
    if (message.isPropProUpdate)
        OnRefreshGamePropPro(message);
    bingGoBtn->Object().Child(0).SetActive(message.isBingGoTip);
    PlaySound(SOUND_SFX_BINGO_CLICK);
    if (message.isScoreUpdate)
        OnRefreshGameScore(message);
    if (!message.bingGoReslut.empty()) {
        // Counts the whole round, so one new line after two earlier ones brings the tip for three.
        bingGoTip->CreateBingoCountTip(model->ClaimedLines());
        StartRoutine(BingGoAnim(message.bingGoReslut));
    }
    bingGoTip->CreateOperationGradeTip(message.grade);
    if (message.exitBuff)
        ExitPropDiamond();
    SetPropProFull(message.isFullHouse);
}

void BingGoView::OnRefreshGameScore(const OnOperationMessage& message)
{
    constexpr float kCountSeconds = 1;
    // The change on display comes from the limited score: a loss of 50 at 30 points reads -30, and
    // at 0 nothing is shown. A count still running is cut off, and the next starts from its
    // target.
    const int before = std::exchange(showScore, model->scoreData.score);
    const int change = showScore - before;
    if (change == 0)
        return;

    scoreAnim.Kill();
    scoreAnim = Animate(*this, static_cast<float>(before), static_cast<float>(showScore), kCountSeconds,
                        [this](float value) { scoreNew->text = Grouped(static_cast<int>(std::lround(value))); });

    PlaySound(change > 0 ? SOUND_SFX_BINGO_SELECTCORRECT : SOUND_SFX_BINGO_SELECTWRONG);
    // A doubled change arrives already doubled, so 40 reads +20x2.
    if (change < 0)
        ShowScoreTip("-" + Grouped(-change), kRed);
    else if (message.buffType == EBuffType::ScoreDouble)
        ShowScoreTip("+" + Grouped(change / 2) + "x2", kWhite);
    else
        ShowScoreTip("+" + Grouped(change), kWhite);
}

void BingGoView::ShowScoreTip(std::string text, Color color)
{
    constexpr float kRise = 40;
    constexpr float kSeconds = 1;
    // One label serves every score tip, so the tweens of the last one must stop before it is
    // reused.
    scoreTipPos.Kill();
    scoreTipFade.Kill();
    scoreTip->text = std::move(text);
    scoreTip->color = color;
    scoreTipPos = MoveAnchoredY(scoreTip, kRise, kSeconds).From(0.0f);
    scoreTipFade = Fade(scoreTip, 0, kSeconds / 2).Delay(kSeconds / 2);
}

// Takes the ids by value because it goes on after the message may be gone.
Routine BingGoView::BingGoAnim(std::vector<int> ids)
{
    for (const int id : ids) {
        const Line line = model->GetLineFromID(id);
        for (const CellPos pos : line) {
            // `bingoCount` already holds all the new lines, so the refresh leaves them out and
            // AddOnceBingo adds one. A cell on two of these lines goes up twice.
            CellView(pos).OnRefresh(&model->GetItemData(pos), /*lineRefresh=*/false);
            CellView(pos).AddOnceBingo();
            co_await Seconds(BingGoConfig::BingGoItemAnimTime);
        }
    }
}

} // namespace BINGGOGAME
