/*
 * Joins the parts of the ship and drives them by hand: Created wakes the gun, the movement and the
 * icons, Started loads the player's data and mounts the plain wings, and Tick updates the parts in
 * a fixed order. SetPlayerState passes firing and control on to the parts concerned. Viruses that
 * slow the ship are kept in a list, while the pickup calls Decelerate and Recover directly. A
 * deadly touch only sends the game-over event and plays a sound.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Hits.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusPlayerData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusSoundMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIVirusPlayerView.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Pickups/VirusBaseProp.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/FanGun.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayerShootEffect.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/BaseVirusViceWeapon.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/ViceWeaponEffect.h"

#include <algorithm>

namespace KillVirus {

using namespace Engine;

void VirusPlayer::Bind(Fields& fields)
{
    fields("_playerShoot", _playerShoot);
    fields("_playerMove", _playerMove);
    fields("_playerView", _playerView);
    fields("_shootEffect", _shootEffect);
    fields("_propCheck", _propCheck);
    fields("_shootAudioSource", _shootAudioSource);
    fields("_slowTransform", _slowTransform);
    fields("_weaponList", _weaponList);
    fields("_upgradeEffect", _upgradeEffect);
}

void VirusPlayer::Created()
{
    _upgradeEffect->SetActive(false);
    _playerShoot->OnAwake();
    _playerMove->OnAwake();
    _playerView->OnAwake();
}

void VirusPlayer::Started()
{
    // The data are loaded first, so that they are there for the muzzle and the weapon set up
    // below.
    VirusPlayerDataAdapter::Load();
    _shootEffect->InitiShootEffect(ShootEffectEnum::Normal);
    // Everything is switched off before the wings are mounted, so only these show, whatever was
    // active in the scene.
    for (SceneObject& weapon : _weaponList)
        weapon.SetActive(false);
    InitiViceWeapon(0);
}

void VirusPlayer::Tick()
{
    _playerShoot->OnUpdate();
    _playerMove->OnUpdate();
    _shootEffect->OnUpdate();
    if (_curViceWeapon && _curViceWeapon->IsUpdate)
        _curViceWeapon->OnUpdate();
}

void VirusPlayer::TriggerEntered(Collider& other)
{
    // VirusOf gives null for a collider that belongs to no virus, so other things pass without
    // effect.
    if (Invincible || !VirusOf(other))
        return;
    Tool::EventManager::TriggerEvent(VirusGameStateEvent{VirusGameState::GameOver});
    VirusSoundMrg::Instance().PlaySound(VirusSoundType::PlayerDeath);
}

void VirusPlayer::SetPlayerState(bool isShoot, bool isControl)
{
    _playerShoot->IsStartShoot = isShoot;
    // Runs before IsControl is written, so the reset can't undo the new value.
    _playerMove->OnAwake();
    _playerMove->IsControl = _propCheck->IsControl = isControl;
    _shootAudioSource->SetEnabled(isShoot);
    if (isShoot)
        _shootAudioSource->Play();
    _shootEffect->SetIsShoot(isShoot);
    if (_curViceWeapon) {
        _curViceWeapon->IsUpdate = isShoot;
        _curViceWeapon->Initi();
    }
}

void VirusPlayer::Upgrade()
{
    constexpr float kFlashSeconds = 0.75f;
    _upgradeEffect->SetActive(true);
    // Real time keeps the flash at 0.75 s whatever the speed of the game's clock.
    DelayedCall(*this, kFlashSeconds, [this] { _upgradeEffect->SetActive(false); }).RealTime();
}

void VirusPlayer::InitiViceWeapon(int index)
{
    // An index outside the list changes nothing, and the present weapon stays mounted.
    if (index < 0 || index >= std::ssize(_weaponList))
        return;
    SceneObject& weapon = _weaponList[index];
    weapon.SetActive(true);
    // Becomes null for the plain wings, and Tick then skips the side weapon. This method doesn't
    // set IsUpdate on the new weapon; SetPlayerState does.
    _curViceWeapon = weapon.Find<BaseVirusViceWeapon>();
    if (_curViceWeapon)
        _curViceWeapon->Initi();
    // Only the first side weapon takes the place of the plain wings; later ones are added to what
    // is there.
    if (index == 1)
        ChangeWings();
}

void VirusPlayer::ChangeWings()
{
    _weaponList[1]->Get<ViceWeaponEffect>().Ready();
    _weaponList[0]->Get<ViceWeaponEffect>().FadeIn();
    // With a slide of s seconds, the old wings move from 0 to s, the new ones follow with the
    // sound at s, and the old ones are switched off at 2s, when both slides are over.
    DelayedCall(*this, ViceWeaponEffect::kSlideSeconds, [this] {
        _weaponList[1]->Get<ViceWeaponEffect>().FadeOut();
        VirusSoundMrg::Instance().PlaySound(VirusSoundType::Unlock);
    });
    DelayedCall(*this, 2 * ViceWeaponEffect::kSlideSeconds, [this] { _weaponList[0]->SetActive(false); });
}

void VirusPlayer::Revive()
{
    Invincible = true;
    // A virus that is still holding the ship counts as new after this, so AddDecelerate will take
    // it in again.
    _forceViruses.clear();
    _shootEffect->Flash([this] { Invincible = false; });
}

void VirusPlayer::AddDecelerate(BaseVirus& baseVirus)
{
    // A virus is entered once however often it calls, but each newcomer calls Decelerate, even if
    // the ship is slow already.
    if (std::ranges::none_of(_forceViruses, [&](const auto& virus) { return virus == &baseVirus; })) {
        Decelerate();
        _forceViruses.emplace_back(baseVirus);
    }
}

void VirusPlayer::RemoveDecelerate(BaseVirus& baseVirus)
{
    // References that have become null are swept out too; left in, they would keep the list from
    // ever being empty and the ship from recovering.
    std::erase_if(_forceViruses, [&](const auto& virus) { return !virus || virus == &baseVirus; });
    if (_forceViruses.empty())
        Recover();
}

void VirusPlayer::Decelerate()
{
    _playerMove->Decelerate();
}

void VirusPlayer::Recover()
{
    _playerMove->Recover();
}

void VirusPlayer::AddPropItem(VirusPropEnum propEnum)
{
    _playerView->Add(propEnum);
}

void VirusPlayer::RemovePropItem(VirusPropEnum propEnum)
{
    _playerView->Remove(propEnum);
}

void VirusPlayer::UpdatePropItem(VirusPropEnum propEnum, float curTime, float totalTime)
{
    // Turns seconds into the share that the icon expects: 3 left of 12 gives 0.25. The total has
    // to be above zero.
    _playerView->UpdatePropItem(propEnum, curTime / totalTime);
}

} // namespace KillVirus
