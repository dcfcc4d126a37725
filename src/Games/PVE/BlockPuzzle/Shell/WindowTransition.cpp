/*
 * Animates a window's content and the layer behind it on opening and closing, as the bound
 * switches ask. Opening only starts the tweens; closing also arranges for
 * OnRemoveTransitionComplete to be called, after a delay if something is animated and at once if
 * not.
 */
#include "Games/PVE/BlockPuzzle/Shell/WindowTransition.h"

#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"

namespace BlockPuzzle {

using namespace Engine;

namespace {

// The content enters from x = -600 and leaves towards x = 600, so it crosses the screen in one
// direction.
constexpr float kSlideDistance = 600;
constexpr float kDimmedOpacity = 0.7f;
constexpr float kClosingSeconds = 0.5f;

} // namespace

void WindowTransition::Bind(Fields& fields)
{
    fields("doAnimateOnLoad", doAnimateOnLoad);
    fields("doAnimateOnDestroy", doAnimateOnDestroy);
    fields("doFadeInBackLayOnLoad", doFadeInBackLayOnLoad);
    fields("doFadeOutBacklayOnDestroy", doFadeOutBacklayOnDestroy);
    fields("BackLay", BackLay);
    fields("WindowContent", WindowContent);
    fields("TransitionDuration", TransitionDuration);
}

void WindowTransition::OnWindowAdded()
{
    if (doAnimateOnLoad && WindowContent)
        MoveLocalX(WindowContent, -kSlideDistance, TransitionDuration).From().Ease(Ease::OutBack).RealTime();
    if (doFadeInBackLayOnLoad)
        FadeBackLay(0, kDimmedOpacity).RealTime();
}

void WindowTransition::OnWindowRemove()
{
    const bool slides = doAnimateOnDestroy && WindowContent;
    // Closing takes a fixed time, not TransitionDuration, so that the slide and the delayed call
    // below last equally long.
    if (slides)
        MoveLocalX(WindowContent, kSlideDistance, kClosingSeconds).Ease(Ease::InBack).RealTime();
    if (doFadeOutBacklayOnDestroy)
        FadeBackLay(TransitionDuration, 0).RealTime(slides); // the duration's number doubles as the first opacity

    // Without an animation there is nothing to wait for, but completion must still be reported.
    if (slides || doFadeOutBacklayOnDestroy)
        DelayedCall(*this, kClosingSeconds, [this] { OnRemoveTransitionComplete(); });
    else
        OnRemoveTransitionComplete();
}

Tween WindowTransition::FadeBackLay(float from, float to)
{
    const auto show = [this](float opacity) { OnOpacityUpdate(opacity); };
    return Animate(*this, from, to, TransitionDuration, show).Ease(kDefaultEase);
}

void WindowTransition::OnOpacityUpdate(float Opacity)
{
    // The layer is optional; without it the fade runs and changes nothing.
    if (BackLay)
        BackLay->color.a = Opacity;
}

} // namespace BlockPuzzle
