#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/PVE/ShuiGuoHeCheng/Effects.h"
#include "Games/PVE/ShuiGuoHeCheng/Item.h"
#include "Games/PVE/ShuiGuoHeCheng/ItemCtrl.h"
#include "Games/PVE/ShuiGuoHeCheng/ProbabilityConfig.h"
#include "Games/PVE/ShuiGuoHeCheng/Sounds.h"

namespace Synthetic2048 {

/// The play controller: it supplies fruit, lets the finger move and drop it, and keeps the score and the clock.
/// Positions are local to the container, `ItemsParent`, in canvas units.
class Center final : public Component {
public:
    static constexpr float ItemPosY = -188; // of the waiting fruit, from the top of the container
    /// Missing until the scene has started.
    static inline Ref<Center> instance;

    void Bind(Fields& fields) override;

    void Play();
    void ShowNextItem();
    /// Makes the fruit that a merge yields, and scores it.
    void GenerateItem(float x, float y, float z, int lv);
    /// Ends the game and has it settled.
    void GameOver();
    void StopGame();
    void OpenForfeit();
    void BackHall();
    /// The fruit that the finger would move, if there is one.
    ItemCtrl* WaitingFruit() const { return gaming && !IsDrop ? NextItem.Get() : nullptr; }

    void StartTimer();
    void UpdataTime(int seconds);
    void ResetTimer();

    /// Shows the touch effect.
    void Dianji(float x, float y);
    /// Shows the drop effect.
    void PlayParticles(float x, float y) { Place(GetItem(), {x, y, 0}); }
    SceneObject& GetItem() { return ParticlesPool.Take(); }
    SceneObject& GetDianjiItem() { return DianjisPool.Take(); }
    SceneObject& GetPZItem() { return PZPool.Take(); }
    void SaveItem(SceneObject& effect) { ParticlesPool.Save(effect); }
    void SaveDianjiItem(SceneObject& effect) { DianjisPool.Save(effect); }
    void SavePZItem(SceneObject& effect) { PZPool.Save(effect); }

    void SetHttpImg(const std::string& url, Image& image);
    static void SetTextWithEllipsis(Text& text, const std::string& value);

    void PlayBgAudio() {}
    void StopBgAudio() {}

    std::vector<Item> Items; // by level, the smallest first
    Ref<SceneObject> ItemsParent;
    Ref<AdMgr> AudioManager;
    ProbabilityConfig Config;
    bool gaming = false;
    int score = 0;
    /// The waiting fruit, and after its release until the next one comes.
    Ref<ItemCtrl> NextItem;

private:
    void Started() override;
    void Tick() override;

    void Supply();
    void Release();
    void Drag();
    bool IsPointerInTouchArea() const;
    void MeasureScreen();
    ItemCtrl& MakeFruit(int lv);
    Routine CountDown(int seconds);
    void ShowPlayer();

    bool IsDrop = false; // `NextItem` has been let go
    bool IsLoop = false; // the finger came down during a pause, so its release must not drop
    float BallTime = 0;  // seconds towards the next fruit
    int m_MaxIng = 0;    // the highest level so far
    bool m_IsFirstball = false;
    int GameTime = 0;
    RoutineHandle stopCor;
    float m_Ratio = 1;  // canvas units to the screen pixel
    float m_Center = 0; // half the canvas's width
    EffectPool ParticlesPool, DianjisPool, PZPool;

    Template ItemMod;
    Ref<Camera> MainCamera;
    Ref<Canvas> CanvasObj;
    Ref<SceneObject> GameCanvas, OverCanvas;
    Ref<Button> QuiteBtn;
    Ref<Text> GNum, Enum, Txt_GameTime, Txt_Name;
    Ref<Image> img_Unit, img_Head, img_Country;
    std::array<SpritePtr, 10> spt_Score;
    Ref<Timeline> m_ScorePulse;
};

} // namespace Synthetic2048
