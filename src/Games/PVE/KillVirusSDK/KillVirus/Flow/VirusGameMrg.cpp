/*
 * Drives a play through its states. Load, ShowTitle, Upgrade and GamePlay follow one another by
 * delayed calls, while Settle comes in as an event and game over as an event or a direct call.
 * Settle raises the level and goes back to Load, so the cycle repeats until the game is over.
 * State changes go through ChangeState(), which drops them once isGameOver is set, so a delayed
 * call still pending then cannot start another state.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/SkerrowFloatTip.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusFriend.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Tool/TimerManager.h"

namespace KillVirus {

using namespace Engine;

namespace {

// One step of gun growth. UpgradeShoot() stands first in the test, so it is called at each step,
// even when the number of shots no longer grows. The number is tested before the addition: 20
// shots still get one more, 21 get none.
void UpgradeGunOnce()
{
    using Gun = VirusPlayerDataAdapter;
    constexpr int kMostShotsThatGrow = 20;
    Gun::AddWeaponLevel();
    Gun::AddShootPower(Gun::GetUpgradeValue());
    Gun::AddShootSpeed();
    if (Gun::UpgradeShoot() && Gun::GetShootNum() <= kMostShotsThatGrow)
        Gun::AddShootNum(1);
}

} // namespace

void VirusGameMrg::Bind(Fields& fields)
{
    fields("_uiMrg", _uiMrg);
    fields("_virusPlayer", _virusPlayer);
    fields("_virusFriend", _virusFriend);
    fields("virusMrg", virusMrg);
}

void VirusGameMrg::Created()
{
    using enum VirusGameState;
    constexpr auto kEnter = QemStateMachine::FSMActionName::Enter;
    _fsm = QemStateMachine::StateMachine<VirusGameState>::Initialize(
        *this, None,
        {
            {Load, kEnter, &VirusGameMrg::EnterLoad},
            {ShowTitle, kEnter, &VirusGameMrg::EnterShowTitle},
            {Upgrade, kEnter, &VirusGameMrg::EnterUpgrade},
            {GamePlay, kEnter, &VirusGameMrg::EnterGamePlay},
            {Settle, kEnter, &VirusGameMrg::EnterSettle},
            {GameOver, kEnter, &VirusGameMrg::EnterGameOver},
        });
}

void VirusGameMrg::Started()
{
    // Done once a play and not in LoadLevel(), which also runs between levels.
    VirusGameDataAdapter::ResetLevelCoin();
    LoadLevel();
}

void VirusGameMrg::SetTime(int time)
{
    // The same seconds in two forms: 75 gives the number 75 and the clock 01:15.
    _uiMrg->MainPanel().SetTime(time);
    _uiMrg->MainPanel().SetTimePic(std::chrono::seconds(time));
}

void VirusGameMrg::AddFriend()
{
    _virusFriend->FllowTarget(_virusPlayer->Mover());
}

void VirusGameMrg::RemoveFriend()
{
    _virusFriend->NotFllowTarget();
}

// Only the two endings can be asked for by event. The steps between them are timed by this class,
// so other states asked for this way are ignored.
void VirusGameMrg::OnEvent(VirusGameStateEvent event)
{
    if (event.GameState == VirusGameState::GameOver || event.GameState == VirusGameState::Settle)
        ChangeState(event.GameState);
}

void VirusGameMrg::ChangeState(VirusGameState state)
{
    if (!isGameOver)
        _fsm->ChangeState(state);
}

void VirusGameMrg::LoadLevel()
{
    VirusGameDataAdapter::Load(m_Level);
    virusMrg->BindView(_uiMrg->MainPanel());
    ChangeState(VirusGameState::Load);
}

void VirusGameMrg::EnterLoad()
{
    DelayedCall(*this, 0.1f, [this] { ChangeState(VirusGameState::ShowTitle); });
}

void VirusGameMrg::EnterShowTitle()
{
    _virusPlayer->SetPlayerState(/*isShoot=*/true, /*isControl=*/true);
    DelayedCall(*this, 1, [this] { ChangeState(VirusGameState::Upgrade); });
}

void VirusGameMrg::EnterUpgrade()
{
    const int level = VirusGameDataAdapter::GetLevel();
    // The first upgrade takes a step for each level up to the present one, later upgrades a single
    // step: a play that starts at level 5 gets 5 steps, and then 1 for level 6. A first level
    // below 1 gets none.
    const int steps = std::exchange(isFirst, false) ? level : 1;
    std::string tip;
    if (steps >= 1) {
        for (int step = 0; step < steps; ++step)
            UpgradeGunOnce();
        _virusPlayer->Upgrade();
        VirusSoundMrg::Instance().PlaySound(VirusSoundType::UpgradeGun);
        tip = "火力升级";
    }
    if (const int weapon = VirusTool::UnlockViceWeapon(level); weapon >= 1) {
        _virusPlayer->InitiViceWeapon(weapon);
        // Replaces the gun's tip, so at most one tip floats for an upgrade.
        tip = "装备升级";
    }
    if (!tip.empty())
        FloatTip(tip);

    // A delayed call, even with no delay, keeps the change to GamePlay out of this enter action.
    DelayedCall(*this, 0, [this] {
        _uiMrg->FadeOut();
        ChangeState(VirusGameState::GamePlay);
    }).RealTime();
}

void VirusGameMrg::FloatTip(const std::string& text)
{
    // Without an object from the pool there is no tip. Otherwise the object goes back to the pool
    // when its fade has ended.
    if (SceneObject* tip = EffectPools::Instance().Spawn("FloatTip", _virusPlayer->Object().Position())) {
        tip->SetLocalScale({1.5f, 1.5f, 1});
        tip->Get<SkerrowFloatTip>().Float(text,
                                          [tip = Ref<SceneObject>(tip)] { EffectPools::Instance().DeSpawn(tip); });
    }
}

void VirusGameMrg::EnterGamePlay()
{
    _uiMrg->MainPanel().Active();
    _virusPlayer->Invincible = false;
    _virusPlayer->SetPlayerState(/*isShoot=*/true, /*isControl=*/true);
    // Comes last, when the panel and the ship are ready for the level.
    virusMrg->GameStart();
}

void VirusGameMrg::EnterSettle()
{
    ++m_Level;
    LoadLevel();
}

void VirusGameMrg::EnterGameOver()
{
    isGameOver = true; // first, since the report comes back as a settle that asks for this state
    KillVirusCtrl::Instance().GameComplete();
    ScenePropMrg::Instance().RemoveAll();
    Tool::TimerManager::Instance().FinishTimers();
    EffectPools::Instance().Spawn("Death", _virusPlayer->Object().Position());
    if (BaseVirusViceWeapon* weapon = _virusPlayer->CurViceWeapon())
        weapon->ReIniti();
    _virusPlayer->Object().SetActive(false);
}

} // namespace KillVirus
