/*
 * Shows a numbered ball and moves it along the strip of calls. A strip ball gets Init once,
 * SetData when it takes a new call, and RefreshPos for each step: it pops in at 0, slides along
 * the places between, and fades out at `endIndex`, from where it can be used again at 0.
 * PlayTipAnim also works without Init.
 */
#include "Games/PVE/BingGo/View/BingGoNumInfoView.h"

#include "Games/PVE/BingGo/AudioMgr.h"
#include "Games/PVE/BingGo/View/BingGoView.h"

namespace BINGGOGAME {

using namespace Engine;

namespace {

constexpr float kSmallestScale = 0.4f; // as it comes and as it goes
constexpr float kEarlierCallScale = 0.8f;

} // namespace

void BingGoNumInfoView::Bind(Fields& fields)
{
    fields("click", click);
    fields("scaleCurve", scaleCurve);
    fields("canvasGroup", canvasGroup);
    fields("res", res);
    fields("bg", bg);
    fields("txt", txt);
}

void BingGoNumInfoView::Created()
{
    if (!click)
        return;
    click->onClick.Connect(*this, [this] {
        PlaySound(AudioPath::SOUND_SFX_BINGO_ITEMUSE);
        if (action)
            action(info);
    });
}

void BingGoNumInfoView::Init(BingGoView& view, int end)
{
    parentSpt = view;
    endIndex = end;
    ResetView();
}

void BingGoNumInfoView::SetData(const BingGoNumInfo& number)
{
    info = number;
    bg->sprite = res->bingGoBallBg.at(info.key);
    txt->text = std::to_string(info.value);
}

void BingGoNumInfoView::ResetView()
{
    for (const Tween& tween : {m_Scale, m_Move, m_Fade})
        tween.Kill();
    canvasGroup->alpha = 0;
}

void BingGoNumInfoView::RefreshPos(int index)
{
    if (index == 0) {
        PlaySound(AudioPath::SOUND_SFX_BINGO_BALLAPPEAR);
        // Stops the fade from its last step, which would otherwise go on lowering the alpha set
        // below.
        ResetView();
        Object().SetLocalPosition(parentSpt->SlotPosition(0));
        canvasGroup->alpha = 1;
        PlayTipAnim(kMoveSeconds);
        Object().SetAsLastSibling();
    } else if (index == endIndex) {
        ScaleTo(kSmallestScale);
        m_Fade = Fade(canvasGroup, 0, kMoveSeconds);
        Object().SetAsFirstSibling();
    } else {
        m_Move = MoveLocal(*this, parentSpt->SlotPosition(index), kMoveSeconds);
        // Only the step from 0 needs the change of size; the later places keep it.
        if (lastIndex == 0)
            ScaleTo(kEarlierCallScale);
    }
    lastIndex = index;
    Object().SetName(std::to_string(index));
}

void BingGoNumInfoView::PlayTipAnim(float seconds, std::function<void()> done)
{
    // An older scale tween would go on overwriting the scale set here.
    m_Scale.Kill();
    Object().SetLocalScale(kSmallestScale);
    m_Scale = Scale(*this, 1, seconds).Ease(scaleCurve).OnComplete(std::move(done));
}

void BingGoNumInfoView::ScaleTo(float scale)
{
    m_Scale.Kill();
    m_Scale = Scale(*this, scale, kMoveSeconds);
}

} // namespace BINGGOGAME
