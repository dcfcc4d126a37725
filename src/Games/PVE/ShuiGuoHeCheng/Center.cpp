/*
 * Runs a play of the fruit game from the first fruit to the final score. Each tick first supplies
 * a fruit if one is due, then lets the pointer drag or drop the waiting one. Merges come back
 * through GenerateItem, which adds to the score and passes it to the adapter. The gaming flag ties
 * this together: once GameOver or StopGame clears it, no fruit is supplied, dragged or dropped,
 * and the countdown loop ends.
 */
#include "Games/PVE/ShuiGuoHeCheng/Center.h"

#include "BrenkoGameSDK/GameUtils.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Device.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVE/ShuiGuoHeCheng/ShuiGuo2048GameCtrl.h"

namespace Synthetic2048 {
namespace {

constexpr int kPlayerLayer = 8; // of the area in which touches count
constexpr float kSupplySeconds = 0.8f;
constexpr float kSideMargin = 12; // between a dragged fruit and the screen's edge, where the walls stand

// The children of a fruit.
constexpr int kPicture = 0;
constexpr int kMergeFlash = 1;

ShuiGuo2048GameCtrl& Adapter()
{
    return ShuiGuo2048GameCtrl::Instance();
}

} // namespace

void Center::Bind(Fields& fields)
{
    fields("Items", Items);
    fields("ItemsParent", ItemsParent);
    fields("ItemMod", ItemMod);
    fields("MainCamera", MainCamera);
    fields("CanvasObj", CanvasObj);
    fields("GameCanvas", GameCanvas);
    fields("OverCanvas", OverCanvas);
    fields("QuiteBtn", QuiteBtn);
    fields("GNum", GNum);
    fields("scorePulse", m_ScorePulse);
    fields("Enum", Enum);
    fields("spt_Score", spt_Score);
    fields("img_Unit", img_Unit);
    fields("Txt_GameTime", Txt_GameTime);
    fields("img_Head", img_Head);
    fields("img_Country", img_Country);
    fields("Txt_Name", Txt_Name);
    fields("xiaoshi", ParticlesPool.source);
    fields("ParticleTrans", ParticlesPool.parent);
    fields("dianji", DianjisPool.source);
    fields("DianjiTrans", DianjisPool.parent);
    fields("pengzhuang", PZPool.source);
    fields("PZTrans", PZPool.parent);
}

void Center::Started()
{
    AudioManager = Object().Add<AdMgr>();
    AdMgr::Preload(AdPath::kAll);
    // The table must be loaded before Play, which asks it for the first fruit's level.
    Config = Resources::LoadTable<ProbabilityConfig>("Config/2048_Config");
    instance = this;
    Play();
    ShowPlayer();
    if (Adapter().HasStarted())
        StartTimer();
}

void Center::Play()
{
    score = 0;
    // Must be set before ShowNextItem, which does nothing while no game is on.
    gaming = true;
    img_Unit->Object().SetLocalPosition(Vec3(0));
    img_Unit->Object().SetActive(true);
    img_Unit->sprite = spt_Score[0];
    GNum->text = "0";

    // The old fruits go before the new one is made, or it would be destroyed with them.
    for (SceneObject& fruit : ItemsParent->Children())
        Destroy(fruit);
    ShowNextItem();
    m_IsFirstball = false;

    GameCanvas->SetActive(true);
    OverCanvas->SetActive(false);
    QuiteBtn->onClick.Connect(*this, [this] { OpenForfeit(); });
}

void Center::Tick()
{
    Supply();
    if (!gaming || !NextItem)
        return;
    if (Input::PointerReleased())
        Release();
    else if (Input::PointerHeld() && !IsDrop)
        Drag();
}

void Center::Supply()
{
    if (Adapter().m_IsPause || (NextItem && NextItem->currentstate != BallState::drop))
        return;
    BallTime += Time::Delta();
    if (BallTime >= kSupplySeconds) {
        ShowNextItem();
        BallTime = 0;
    }
}

void Center::Release()
{
    // The ripple comes before the checks, so it shows even where the release drops nothing.
    const Vec2 touch = ScreenToLocal(DianjisPool.parent, Input::PointerPosition());
    Dianji(touch.x, touch.y);
    // A release inside the area uses up IsLoop, so the flag holds back one drop and not the next.
    if (!IsPointerInTouchArea() || std::exchange(IsLoop, false) || Adapter().m_IsPause)
        return;

    SceneObject& fruit = NextItem->Object();
    PlayParticles(fruit.LocalPosition().x, fruit.LocalPosition().y);
    fruit.Get<Body>().SetSimulated(true);
    NextItem->currentstate = BallState::drop;
    IsDrop = true;
}

void Center::Drag()
{
    if (!IsPointerInTouchArea())
        return;
    if (Adapter().m_IsPause) {
        IsLoop = true;
        return;
    }

    MeasureScreen();
    SceneObject& fruit = NextItem->Object();
    // Here x is measured from the middle of the canvas. With a canvas 1000 wide in a window of 500
    // pixels, pixel 400 gives 400 * 2 - 500 = 300. A fruit 100 wide at scale 1 may go 500 - 12 -
    // 50 = 438 to either side.
    const float x = Input::PointerPosition().x * m_Ratio - m_Center;
    const float reach = m_Center - kSideMargin - fruit.Rect().Size().x * fruit.LocalScale().x / 2;
    fruit.Rect().SetAnchoredPosition({glm::clamp(x, -reach, reach), ItemPosY});
}

bool Center::IsPointerInTouchArea() const
{
    return Physics::OverlapPoint(MainCamera->ScreenToWorld(Input::PointerPosition()), LayerMask::Of(kPlayerLayer));
}

// At each use, since the window may be resized.
void Center::MeasureScreen()
{
    m_Ratio = CanvasObj->reference.x / Screen::Size().x;
    m_Center = CanvasObj->reference.x / 2;
}

// Shared by supply and merges; the caller still has to place the fruit. A level outside Items
// throws. The highest level made either way is remembered, and Config.Get receives it when the
// next fruit is chosen.
ItemCtrl& Center::MakeFruit(int lv)
{
    const Item& item = Items.at(lv);
    SceneObject& object = Instantiate(ItemMod, *ItemsParent);
    object.SetLocalScale(item.Scale);
    object.Get<Body>().SetMass(static_cast<float>(item.Mass));
    object.Child(kPicture).Get<Image>().sprite = item.sprite;
    m_MaxIng = std::max(m_MaxIng, lv);

    ItemCtrl& fruit = object.GetOrAdd<ItemCtrl>();
    fruit.lv = lv;
    return fruit;
}

void Center::ShowNextItem()
{
    if (!gaming)
        return;
    IsDrop = false;
    NextItem = MakeFruit(m_IsFirstball ? Config.GetFirst() : Config.Get(m_MaxIng));
    NextItem->Scale = Items[NextItem->lv].Scale;
    NextItem->Object().Rect().SetAnchoredPosition({0, ItemPosY});
}

void Center::GenerateItem(float x, float y, float z, int lv)
{
    SceneObject& fruit = MakeFruit(lv).Object();
    // A merged fruit belongs to the pile from the start, so its entering the end line ends the
    // game at once.
    fruit.SetLayer(kPileLayer);
    fruit.SetLocalPosition({x, y, z});
    fruit.Get<Body>().SetSimulated(true);
    // It was not dropped, so its first contact must not play the drop sound.
    fruit.Get<PlayDropAudio>().SetEnabled(false);
    SceneObject& flash = fruit.Child(kMergeFlash);
    flash.Get<ParticleSystem>().color = Items[lv].Juice;
    flash.SetActive(true);

    // A merge after the end of play still adds to the score and reaches the adapter, but the
    // running display no longer changes.
    score += Items[lv].Score;
    if (gaming) {
        GNum->text = std::to_string(score);
        m_ScorePulse->Play();
    }
    Adapter().SetScore(score);
}

// Reached from the end line and from the countdown at zero.
void Center::GameOver()
{
    gaming = false;
    Enum->text = std::to_string(score);
    Log::Info("游戏结束向服务器发送分数");
    Adapter().OnGameSuccess();
}

// Ends play without having it settled. The fruits stay in the container; only the reference to the
// latest is let go.
void Center::StopGame()
{
    gaming = false;
    Log::Info("游戏停止");
    NextItem = nullptr;
}

void Center::OpenForfeit()
{
    Adapter().GameExit();
}

void Center::BackHall()
{
    GameCanvas->SetActive(false);
    OverCanvas->SetActive(false);
}

void Center::StartTimer()
{
    GameTime = Adapter().GameTime;
    // An earlier countdown must stop first, or two would write to the same clock.
    stopCor.Stop();
    stopCor = StartRoutine(CountDown(GameTime));
}

// From 2 it shows 2, 1 and 0, a real second apart, and ends the game at 0. A start at 0 only shows
// that and does not call GameOver.
Routine Center::CountDown(int seconds)
{
    UpdataTime(seconds);
    while (seconds > 0 && gaming) {
        co_await RealSeconds(1);
        UpdataTime(--seconds);
        if (seconds == 0)
            GameOver();
    }
}

void Center::UpdataTime(int seconds)
{
    Txt_GameTime->text = BrenkoGameSDK::ClockText(seconds);
}

// Stops the routine rather than letting it run out, so the clock shows zero without ending the
// game.
void Center::ResetTimer()
{
    stopCor.Stop();
    UpdataTime(0);
}

void Center::Dianji(float x, float y)
{
    constexpr float kBeforeTheFruit = -150;
    Place(GetDianjiItem(), {x, y, kBeforeTheFruit});
}

// Without a player, the name and pictures stay as they are; an empty avatar or country icon
// likewise leaves its picture alone.
void Center::ShowPlayer()
{
    const BrenkoGameSDK::GamePlayerInfo* player = Adapter().LocalPlayer();
    if (!player)
        return;
    SetTextWithEllipsis(Txt_Name, player->name);
    if (!player->avatar.empty())
        SetHttpImg(player->avatar, img_Head);
    if (!player->countryIcon.empty())
        SetHttpImg(player->countryIcon, img_Country);
}

void Center::SetHttpImg(const std::string& url, Image& image)
{
    StartRoutine(BrenkoGameSDK::GameUtils::ShowPicture(url, image));
}

void Center::SetTextWithEllipsis(Text& text, const std::string& value)
{
    text.text = BrenkoGameSDK::GameUtils::ShortName(value);
}

} // namespace Synthetic2048
