/*
 * Hands the game's component types to the engine's registry, one list for each area of the game,
 * and starts KillVirusCtrl when that is done. The types are template arguments, so a misspelt one
 * stops the build instead of showing up at run time. Nothing here discovers components by itself:
 * a new one has to be added to the list of its area by hand.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Register.h"

#include "Engine/Content/Registry.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusBg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusCameraShake.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPools.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/SkerrowFloatTip.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIRestartPanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UISettlePanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIVirusPlayerView.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/PropEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/ScenePropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusBaseProp.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPlayerPropMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusPropMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/MainBullet.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusFriend.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerShootEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusComponents.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BeamWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BladeWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/DroneWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/FrostWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/MissileWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/OrbWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/ShellWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/ViceWeaponEffect.h"

namespace KillVirus {

void Register()
{
    using Engine::RegisterComponents;
    using namespace ViceBullet;
    using namespace ViceWeapon;

    // The later groups lean on these types: the ship's bullets go back to BulletPools and the
    // pickups to PropPools.
    RegisterComponents<VirusGameMrg, BulletPools, EffectPools, PropPools, VirusSoundMrg, VirusBg, VirusCameraShake>();
    // FanGun itself isn't listed, as the ship and the ally each use a subclass of it.
    RegisterComponents<VirusPlayer, VirusPlayerMove, VirusPlayerShoot, VirusPlayerShootEffect, VirusPlayerBulletMove,
                       VirusBulletDamage, VirusFriend>();
    // VirusPlayer finds the mounted weapon by its base type, BaseVirusViceWeapon, which has no
    // entry; the concrete weapons have.
    RegisterComponents<ViceWeaponEffect, VirusVice1Weapon, VirusVice2Weapon, VirusVice3Weapon, VirusVice4Weapon,
                       VirusVice5Weapon, VirusVice6Weapon, VirusVice7Weapon, VirusVice8Weapon, VirusVice5MiniCanon,
                       VirusVice6MiniCanon, VirusVice8MiniCanon, ViceBullet1, ViceBullet2, ViceBullet3, ViceBullet4,
                       ViceBullet5, ViceBullet6, ViceBullet7>();
    // Each pickup is a class of its own even where only the enum value differs, so each needs an
    // entry. TimedProp couldn't be created at all, because its Kind is pure virtual.
    RegisterComponents<ScenePropMrg, VirusPropMove, PropEffect, VirusPlayerPropCheck, VirusPlayerPropMrg, ActiveProp,
                       BigProp, CallFriendProp, LimitMoveProp, ReinforceShootSpeedProp, ReinforceShootPowerProp,
                       ShootCoinProp, WeakenProp, ShootRepulseProp>();
    // UIPropItem stands beside UIVirusPlayerView because each icon in that view is a component
    // too.
    RegisterComponents<UIMrg, UIMainPanel, UITittlePanel, UICoinPanel, UISettlePanel, UIRestartPanel, UIVirusPlayerView,
                       UIPropItem, SkerrowFloatTip>();
    // The viruses are registered by a function of their own, so their types don't appear in the
    // lists above.
    RegisterVirusComponents();
    // Comes last, so that whatever it starts finds the types above registered.
    KillVirusCtrl::OnClientStart();
}

} // namespace KillVirus
