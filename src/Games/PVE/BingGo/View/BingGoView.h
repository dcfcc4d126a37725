#pragma once

#include "Games/PVE/BingGo/BingGoCtrl.h"
#include "Games/PVE/BingGo/View/BingGoMapItemView.h"
#include "Games/PVE/BingGo/View/BingGoTip.h"
#include "Games/PVE/BingGo/View/PropViews.h"

#include <map>

namespace BINGGOGAME {

/// The bingo screen. It shows what the model holds, and passes the player's taps to the controller.
class BingGoView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    // From the controller
    void OnEnter(BingGoCtrl& controller, std::shared_ptr<BingGoModel> round);
    void OnStartRuning() { recordParent->SetActive(true); }
    void OnStateEvent(EBingState before, EBingState next);
    /// Always counts from three.
    void OnRefreshGameBeforeTime(int) { StartRoutine(GameBeforeTime()); }
    void OnRefreshGameCountdown();
    /// Shows the current call, and asks for the next once its bar has drained over `time` seconds of play.
    void OnRefreshCurTarNumInfo(float time);
    void OnTouchReslut(CellPos pos, const OnOperationMessage& message);
    void OnOperationReslut(const OnOperationMessage& message);
    void OnUsePropItemRelut(const PropBuffPtr& buff, const OnOperationMessage& message);

    // From the buttons
    void RequestTouchMap(CellPos pos) { ctrl->OnClickOperation(pos); }
    void RequestUseProp(BingGoPropItemData prop) { ctrl->OnUseProp(prop); }
    void RequestBingGo();
    void BackClick();

    /// Of a place in the strip, among the balls.
    Engine::Vec3 SlotPosition(int index) const { return recordItemPos.at(index)->LocalPosition(); }

private:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;
    static constexpr int kStripSlots = BingGoConfig::kRecentCalls + 1;
    static constexpr float kPresentAlpha = -1;
    static constexpr float kFadeSeconds = 1;

    void Created() override;
    void BuildCard();
    void BuildStrip();
    void ResetView();
    BingGoMapItemView& CellView(CellPos pos) const { return numMapView.at(pos.x).at(pos.y); }

    Engine::Routine GameBeforeTime();
    void OperationProDone() { ctrl->OnRefreshNextGameTar(); }
    void OnRefreshGameScore(const OnOperationMessage& message);
    void ShowScoreTip(std::string text, Engine::Color color);
    Engine::Routine BingGoAnim(std::vector<int> ids);

    // The props, in BingGoViewProps.cpp
    void BindProps(Engine::Fields& fields);
    void OnRefreshGamePropPro(const OnOperationMessage& message);
    void StopPropBar();
    void PresentNewProp();
    void OnRefreshGamePropItem();
    void SetPropProFull(bool full);
    void EnterPropG(const PropBuffPtr& buff);
    void ExitPropG(const PropBuffPtr& buff, BingGoPropGView::Choice info);
    Engine::Routine SelectPropGDoneAnim(BingGoNumInfo info, float seconds);
    Engine::Routine EnterPropScoreDouble(PropBuffPtr buff);
    void EnterPropDiamond(const PropBuffPtr& buff);
    void ExitPropDiamond();
    /// Replaces the fade of any object of that name. `sv` may be `kPresentAlpha`.
    void FadeView(Engine::SceneObject& object, float sv, float ev, float t = kFadeSeconds,
                  std::function<void()> over = {});

    // Authored
    ObjectRef gameView, downArea;
    ObjectRef mapParent; // a grid, whose one child is the cell to copy
    Engine::Ref<Engine::Animator> clockObj;
    Engine::Ref<Engine::Text> clockTxt, timeCut;
    std::array<ObjectRef, 3> gameBeforeTimeObj; // 1, 2 and 3; each covers those after it
    ObjectRef recordParent, recordItem;         // the strip, and the ball to copy
    std::array<ObjectRef, kStripSlots> recordItemPos;
    Engine::Ref<Engine::Image> operationPro; // the call bar
    Engine::Ref<Engine::Text> score, scoreNew, scoreTip;
    Engine::Ref<Engine::Button> bingGoBtn; // its first child is its hint
    Engine::Ref<Engine::Button> ButBack;
    Engine::Ref<BingGoTip> bingGoTip;

    Engine::Ref<Engine::Image> propPro;
    ObjectRef propProFull, propList, propGView, PropScoreDoubleView, propScoreBg;
    Engine::Ref<BingGoNumInfoView> BallItemTip;
    Engine::Ref<BingGoDiamondView> buffDiamondView;

    // At run time
    Engine::Ref<BingGoCtrl> ctrl;
    std::shared_ptr<BingGoModel> model;
    CardGrid<Engine::Ref<BingGoMapItemView>> numMapView;
    std::vector<Engine::Ref<BingGoNumInfoView>> recordItemSpts; // the newest first; the last is leaving
    int showScore = 0;
    Engine::Tween operationProTween, scoreAnim, scoreTipPos, scoreTipFade;

    std::vector<Engine::Ref<BingGoPropItemView>> propListSpt;
    Engine::Ref<BingGoPropGView> buffGView;
    int showPropPro = 0;
    bool isPropProFull = false;
    Engine::Tween propProAnim, m_PropGrant;
    Engine::RoutineHandle m_ChosenBall, m_DoubleBanner;
    std::map<std::string, Engine::Tween> fadeDic;
};

} // namespace BINGGOGAME
