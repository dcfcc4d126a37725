#pragma once

namespace KillVirus {

struct VirusPlayerData {
    int WeaponLevel = 1;
    int ShootNum = 1;   // bullets in a volley
    int ShootPower = 2; // the damage of each
    int ShootSpeed = 1;
    bool IsShootCoin = false;
    bool IsRepulse = false;
    bool IsPower = false;
};

/// The main gun's stats in the present play.
class VirusPlayerDataAdapter {
public:
    /// Begins a play.
    static void Load();

    /// Takes the next step of the extra-shot schedule, and answers whether that step grants a shot.
    static bool UpgradeShoot();
    /// The power that an upgrade adds at the present difficulty.
    static int GetUpgradeValue();

    static void AddWeaponLevel() { ++_virusPlayerData.WeaponLevel; }
    static void AddShootSpeed() { ++_virusPlayerData.ShootSpeed; }
    static void AddShootPower(int value) { _virusPlayerData.ShootPower += value; }
    static void AddShootNum(int value) { _virusPlayerData.ShootNum += value; }

    // Halving rounds down, so half of an upgrade that comes during a pickup is lost.
    static void MulShootNum(int mul) { _virusPlayerData.ShootNum *= mul; }
    static void MulHalfShootNum() { _virusPlayerData.ShootNum /= 2; }
    static void MulShootPower(int mul);
    static void MulHalfShootPower();

    static void SetIsShootCoin(bool value) { _virusPlayerData.IsShootCoin = value; }
    static void SetIsRepulse(bool value) { _virusPlayerData.IsRepulse = value; }

    static int GetWeaponLevel() { return _virusPlayerData.WeaponLevel; }
    static int GetShootNum() { return _virusPlayerData.ShootNum; }
    static int GetShootPower() { return _virusPlayerData.ShootPower; }
    static bool GetPower() { return _virusPlayerData.IsPower; }
    static bool GetShootCoin() { return _virusPlayerData.IsShootCoin; }
    static bool GetShootRepulse() { return _virusPlayerData.IsRepulse; }

private:
    static inline VirusPlayerData _virusPlayerData;
    static inline int _curNum = -1; // the last step of the schedule that was taken
};

} // namespace KillVirus
