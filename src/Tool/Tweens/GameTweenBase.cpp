/*
 * Builds a tween from authored fields and raises its events. Activation and Play both go through
 * SetUp, which has the subclass create the tween, then adds delay, callbacks, easing and loops,
 * and raises the start last.
 */
#include "Tool/Tweens/GameTweenBase.h"

namespace Tool {

using namespace Engine;

void GameTweenBase::Bind(Fields& fields)
{
    fields("time", time);
    fields("delay", delay);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("loopCount", loopCount);
    fields("loopType", loopType);
    fields("space", space);
    fields("itsLocation", itsLocation);
    fields("startValue", startValue);
    fields("endValue", endValue);
    fields("curveType", curveType);
    fields("tweenCurve", tweenCurve);
    fields("animCurve", animCurve);
    fields("onStart", onStart);
    fields("onUpdate", onUpdate);
    fields("onComplete", onComplete);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
}

void GameTweenBase::Activated()
{
    anim.Kill(); // of a Play while it was disabled
    SetUp();
    // SetUp has raised onStart by now; the pause only keeps the tween waiting for Play.
    if (!playOnAwake)
        anim.Pause();
}

void GameTweenBase::Play()
{
    // SetUp raises the start itself, so only a tween that is not over needs it raised here.
    if (anim.IsOver())
        SetUp();
    else
        RaiseStart();
    anim.Resume();
}

void GameTweenBase::Stop()
{
    if (anim.IsPlaying())
        anim.Kill();
}

void GameTweenBase::SetUp()
{
    if (Object().HasRect())
        InitTweener();
    // Without a rectangle, or a tween from InitTweener, there is nothing to configure and onStart
    // is not raised.
    if (anim.IsOver())
        return;

    anim.Delay(delay).OnUpdate([this] { onUpdate(); }).OnComplete([this] { onComplete(); });
    if (curveType == CurveType::TweenCurve)
        anim.Ease(tweenCurve);
    else if (curveType == CurveType::AnimationCurve)
        anim.Ease(animCurve);
    if (loop) {
        // Overwrites the field itself, so later builds pass kEndless on directly.
        if (loopCount == 0)
            loopCount = Tween::kEndless;
        anim.Loops(loopCount, loopType);
    }
    RaiseStart();
}

void GameTweenBase::RaiseStart()
{
    onStart();
    if (!itsLocation)
        JumpToStart();
}

} // namespace Tool
