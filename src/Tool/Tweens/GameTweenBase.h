#pragma once

#include "Engine/Content/Event.h"
#include "Engine/Tween/Tween.h"

namespace Tool {

enum class Space { World, Local };
enum class CurveType { None, TweenCurve, AnimationCurve };

/// An authored tween of the UI element that it sits on, built anew at each activation. On an object without a
/// rectangle it does nothing.
class GameTweenBase : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Raises `onStart` and lets the tween run; one that has ended or was stopped is built afresh.
    void Play();
    /// Ends a running tween where it is, without `onComplete`.
    void Stop();

    float time = 0, delay = 0; // seconds
    bool playOnAwake = true;
    bool loop = false;
    int loopCount = 1; // 0 for no end
    Engine::Loop loopType = Engine::Loop::Restart;
    Space space = Space::Local;
    /// Whether it starts from where the element is. If not, the element jumps to `startValue` with each `onStart`.
    bool itsLocation = true;
    Engine::Vec3 startValue{0}, endValue{0};
    CurveType curveType = CurveType::None;
    Engine::Ease tweenCurve = Engine::Ease::OutQuad;
    Engine::Curve animCurve;
    Engine::Event onStart, onUpdate, onComplete;
    Engine::Tween anim;

protected:
    /// Builds `anim`.
    virtual void InitTweener() {}
    virtual void JumpToStart() {}

private:
    void Activated() override;
    void Deactivated() override { anim.Kill(); }
    void SetUp();
    void RaiseStart();
};

namespace TweenExtensions {

inline GameTweenBase* GetTween(const Engine::SceneObject& target)
{
    return target.Find<GameTweenBase>();
}

inline std::vector<GameTweenBase*> GetTweens(const Engine::SceneObject& target)
{
    return target.FindAll<GameTweenBase>();
}

} // namespace TweenExtensions
} // namespace Tool
