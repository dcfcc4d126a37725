#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"

namespace BlockPuzzle {

/// Slides a screen's content in and out, and fades the dimming layer behind it.
class WindowTransition final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void OnWindowAdded();
    /// Ends with the screen's destruction.
    void OnWindowRemove();
    void OnOpacityUpdate(float Opacity);
    void OnRemoveTransitionComplete() { Destroy(Object()); }

private:
    Engine::Tween FadeBackLay(float from, float to);

    bool doAnimateOnLoad = true, doAnimateOnDestroy = true;
    bool doFadeInBackLayOnLoad = true, doFadeOutBacklayOnDestroy = true;
    Engine::Ref<Engine::Image> BackLay;
    Engine::Ref<Engine::SceneObject> WindowContent;
    float TransitionDuration = 0.35f;
};

} // namespace BlockPuzzle
