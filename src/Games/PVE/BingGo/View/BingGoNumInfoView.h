#pragma once

#include "Engine/Drawing/Groups.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/BingGo/View/BingGoBuildRes.h"

namespace BINGGOGAME {

class BingGoView;

/// A ball: in the strip of calls, among the G prop's offers, or as the chosen one.
class BingGoNumInfoView final : public Engine::Component {
public:
    static constexpr float kMoveSeconds = 0.75f;

    void Bind(Engine::Fields& fields) override;

    /// Makes it a ball of the strip, which it leaves at the index `end`.
    void Init(BingGoView& view, int end);
    void SetData(const BingGoNumInfo& number);
    /// Leaves only its colour to go by.
    void HideNumber() { txt->text = "?"; }
    void ResetView();
    /// Takes it to that place of the strip; 0 is the newest.
    void RefreshPos(int index);
    void PlayTipAnim(float seconds, std::function<void()> done = {});

    std::function<void(const BingGoNumInfo&)> action; // on a click

private:
    void Created() override;
    void ScaleTo(float scale);

    Engine::Ref<Engine::Button> click; // optional
    Engine::Curve scaleCurve;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<BingGoBuildRes> res;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> txt;

    Engine::Ref<BingGoView> parentSpt;
    int endIndex = 0;
    int lastIndex = -1;
    Engine::Tween m_Scale, m_Move, m_Fade;
    BingGoNumInfo info;
};

} // namespace BINGGOGAME
