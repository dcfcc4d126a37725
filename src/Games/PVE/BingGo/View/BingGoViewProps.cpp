/*
 * Shows the prop side of the bingo screen: the bar that fills towards the next prop, the slots,
 * and the three effects that a used prop can start. OnUsePropItemRelut picks the effect by the
 * prop's type, redraws the slots and then passes the message on to OnOperationReslut. G and
 * Diamond open a panel and wait for its callback, whereas ScoreDouble runs as a timed routine.
 * Their fades go through FadeView, which keeps one tween for each object name.
 */
#include "Games/PVE/BingGo/View/BingGoView.h"

namespace BINGGOGAME {

using namespace Engine;

namespace {

constexpr float kBarSeconds = 1;

float ShareOf(int progress)
{
    // The cast makes this a floating-point division whatever the type of the constant.
    return static_cast<float>(progress) / BingGoConfig::kFullProgress;
}

} // namespace

void BingGoView::BindProps(Fields& fields)
{
    fields("propPro", propPro);
    fields("propProFull", propProFull);
    fields("propList", propList);
    fields("propGView", propGView);
    fields("BallItemTip", BallItemTip);
    fields("PropScoreDoubleView", PropScoreDoubleView);
    fields("propScoreBg", propScoreBg);
    fields("buffDiamondView", buffDiamondView);
}

void BingGoView::FadeView(SceneObject& object, float sv, float ev, float t, std::function<void()> over)
{
    CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
    Tween& fade = fadeDic[object.Name()];
    fade.Kill();
    // -1 lies outside the range of an alpha, so it can stand for "start from where the object is
    // now"; a fade that replaces another midway then does not jump.
    if (sv != kPresentAlpha)
        group.alpha = sv;
    fade = Fade(group, ev, t).OnComplete(std::move(over));
}

// The bar and the slots

void BingGoView::OnRefreshGamePropPro(const OnOperationMessage& message)
{
    // The shown progress is updated even when a prop is granted, so the next fill starts from the
    // right place.
    const int before = std::exchange(showPropPro, model->scoreData.propPro);
    if (message.isGetProp) {
        StopPropBar();
        // A grant fills the bar to the end whatever the model's progress now is, and the slots are
        // redrawn only when it gets there.
        m_PropGrant = Fill(propPro, 1, kBarSeconds).OnComplete([this] { PresentNewProp(); });
    } else if (showPropPro != before) {
        StopPropBar();
        propProAnim = Fill(propPro, ShareOf(showPropPro), kBarSeconds).From(ShareOf(before));
    }
}

void BingGoView::StopPropBar()
{
    // Completing must come before the kill: it runs PresentNewProp, which leaves a delayed
    // emptying in propProAnim, and that would otherwise cut into the next fill.
    m_PropGrant.Complete(); // a prop that is on its way must still reach its slot
    propProAnim.Kill();
}

void BingGoView::PresentNewProp()
{
    constexpr float kFullSeconds = 0.6f;
    OnRefreshGamePropItem();
    Ref<Animator>(propPro->Object().FindAbove<Animator>())->Play("fadeAnim");
    PlaySound(AudioPath::SOUND_SFX_BINGO_ITEMGET);
    // Kept in propProAnim so that StopPropBar can cancel it if the bar moves again within the 0.6
    // seconds.
    propProAnim = DelayedCall(propPro, kFullSeconds, [this] { propPro->fill = 0; });
}

void BingGoView::OnRefreshGamePropItem()
{
    const std::vector<BingGoPropItemData>& props = model->GetPropItemDatas();
    // Slots beyond the held props are given nothing, which clears them.
    for (size_t i = 0; i < propListSpt.size(); ++i)
        propListSpt[i]->SetData(i < props.size() ? std::optional(props[i]) : std::nullopt);
}

void BingGoView::SetPropProFull(bool full)
{
    if (std::exchange(isPropProFull, full) != full)
        propProFull->SetActive(full);
}

void BingGoView::OnUsePropItemRelut(const PropBuffPtr& buff, const OnOperationMessage& message)
{
    switch (buff->propData.type) {
    case EBuffType::G: EnterPropG(buff); break;
    case EBuffType::Diamond: EnterPropDiamond(buff); break;
    case EBuffType::ScoreDouble:
        // Without the stop, the earlier routine would hide the banner while the newer buff still
        // runs.
        m_DoubleBanner.Stop();
        m_DoubleBanner = StartRoutine(EnterPropScoreDouble(buff));
        break;
    case EBuffType::None: break;
    }
    OnRefreshGamePropItem();
    OnOperationReslut(message);
}

// G

void BingGoView::EnterPropG(const PropBuffPtr& buff)
{
    FadeView(gameView, kPresentAlpha, 0);
    FadeView(propGView, kPresentAlpha, 1);
    propGView->SetActive(true);
    // The closure copies the pointer, since it is called long after the reference parameter has
    // gone.
    buffGView->EnterState(*buff, [this, buff](BingGoPropGView::Choice info) { ExitPropG(buff, info); });
}

void BingGoView::ExitPropG(const PropBuffPtr& buff, BingGoPropGView::Choice info)
{
    FadeView(gameView, kPresentAlpha, 1);
    propGView->SetActive(false);
    // After a pick the buff is given the same time as the chosen ball is shown for below; if the
    // time ran out it is given 0.
    ctrl->OnExitBuffForece(buff, info ? BingGoConfig::GSelectTime : 0);
    if (!info)
        return;
    ctrl->OnAddNumItemBuff(buff, *info);
    m_ChosenBall.Stop();
    m_ChosenBall = StartRoutine(SelectPropGDoneAnim(*info, BingGoConfig::GSelectTime));
}

// The chosen ball takes the strip's place for the given time. `info` is taken by value because the
// routine outlives the call that starts it.
Routine BingGoView::SelectPropGDoneAnim(BingGoNumInfo info, float seconds)
{
    BallItemTip->Object().SetActive(true);
    BallItemTip->SetData(info);
    BallItemTip->PlayTipAnim(BingGoNumInfoView::kMoveSeconds);
    recordParent->SetActive(false);
    co_await Seconds(seconds);
    BallItemTip->Object().SetActive(false);
    recordParent->SetActive(true);
    FadeView(recordParent, 0, 1);
}

// ScoreDouble

Routine BingGoView::EnterPropScoreDouble(PropBuffPtr buff)
{
    const std::array banner{PropScoreDoubleView, propScoreBg};
    for (SceneObject& part : banner) {
        part.SetActive(true);
        FadeView(part, 0, 1);
    }
    // The fade-in runs during this wait and so counts as part of the buff's time, while the
    // fade-out comes after it.
    co_await Seconds(buff->GetBuffRemainTime(ctrl->Now()));
    for (SceneObject& part : banner)
        FadeView(part, 1, 0);
    // Switching the parts off any sooner would cut the fade short.
    co_await Seconds(kFadeSeconds);
    for (SceneObject& part : banner)
        part.SetActive(false);
}

// Diamond

void BingGoView::EnterPropDiamond(const PropBuffPtr& buff)
{
    downArea->Child("Mask").SetActive(true);
    FadeView(downArea, kPresentAlpha, 0);
    FadeView(recordParent, kPresentAlpha, 0);
    FadeView(buffDiamondView->Object(), 0, 1);
    buffDiamondView->Object().SetActive(true);
    buffDiamondView->EnterState(*buff, [this] { ExitPropDiamond(); });
}

// The panel goes at once, but the other two come back from whatever alpha they had reached.
void BingGoView::ExitPropDiamond()
{
    buffDiamondView->Object().SetActive(false);
    downArea->Child("Mask").SetActive(false);
    FadeView(downArea, kPresentAlpha, 1);
    FadeView(recordParent, kPresentAlpha, 1);
}

} // namespace BINGGOGAME
