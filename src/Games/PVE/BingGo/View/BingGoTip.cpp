/*
 * Shows short-lived pictures for grades, line counts and warnings. Each tip is a fresh copy of an
 * inactive object, so several can be on screen at once, and each is destroyed after its animation.
 */
#include "Games/PVE/BingGo/View/BingGoTip.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Drawing/Groups.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Games/PVE/BingGo/AudioMgr.h"

namespace BINGGOGAME {

using namespace Engine;

void BingGoTip::Bind(Fields& fields)
{
    fields("gradeTips", gradeTips);
    fields("binggoTips", binggoTips);
    fields("spriteTips", spriteTips);
    fields("gradeTip", gradeTip);
    fields("bingoTip", bingoTip);
    fields("spriteTip", spriteTip);
}

void BingGoTip::CreateOperationGradeTip(EOperationGrade grade)
{
    // None has no picture, so the grade with value 1 takes picture 0.
    if (grade != EOperationGrade::None)
        CreateAnim(gradeTip, gradeTips.at(static_cast<size_t>(grade) - 1));
}

void BingGoTip::CreateBingoCountTip(int lines)
{
    // Two lines take picture 0 and kLineCount - 1 lines take the last one; a single line shows
    // nothing.
    if (lines >= kLineCount)
        CreateSpriteTip(SpriteTip::AllLines);
    else if (lines > 1)
        CreateAnim(bingoTip, binggoTips.at(lines - 2));
}

void BingGoTip::CreateSpriteTip(SpriteTip id)
{
    PlaySound(AudioPath::SOUND_SFX_BINGO_COUNTDOWN, AudioMgr::PlayType::NoLimit);
    CreateAnim(spriteTip, spriteTips.at(static_cast<size_t>(id)));
}

void BingGoTip::CreateAnim(const SceneObject& source, const SpritePtr& picture)
{
    constexpr float kRise = 80;
    constexpr float kSeconds = 1;

    SceneObject& tip = Instantiate(source, source.Parent());
    Image& image = Ref<Image>(tip.FindBelow<Image>());
    image.sprite = picture;
    image.SetNativeSize();
    tip.SetLocalPosition(Vec3(0));
    tip.SetActive(true);

    Fade(tip.GetOrAdd<CanvasGroup>(), 0, kSeconds / 2).Delay(kSeconds / 2);
    MoveLocalY(tip, kRise, kSeconds);
    // Rise and fade both end at 1 second, the fade having begun at 0.5, so the copy goes only
    // after them, at 2.
    DestroyAfter(tip, 2 * kSeconds);
}

} // namespace BINGGOGAME
