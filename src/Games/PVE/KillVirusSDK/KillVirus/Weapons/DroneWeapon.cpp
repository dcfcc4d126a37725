/*
 * Runs the drones' round trip as a loop of charging, launch, attack and return. Each due clock
 * step in `OnUpdate` lights one lamp, and the last lamp of the last drone triggers `Launch`, which
 * sets `_isEnergyFull` and so halts charging. After the launch delay `SeekVirus` hands the drones
 * their target. Each drone comes back through `BackToDock` in a routine of its own, and the one
 * that completes `_backCount` clears the flag, so that charging starts over.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Weapons/DroneWeapon.h"

#include "Engine/Tween/Tween.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

namespace KillVirus::ViceWeapon {

using namespace Engine;

namespace {

constexpr float kLaunchSeconds = 0.5f;

} // namespace

void DroneWeapon::Bind(Fields& fields)
{
    fields("_miniCanons", _miniCanons);
    fields("_dockPoss", _dockPoss);
    fields("readyPoss", readyPoss);
    fields("_leftWing", _leftWing);
    fields("_rightWing", _rightWing);
    fields("_chargeEnergyDuration", _chargeEnergyDuration);
}

void DroneWeapon::Initi()
{
    // Comes first, so that no return flight or pending `SeekVirus` goes on steering a drone once
    // it has been docked below.
    StopAllRoutines();
    for (int i = 0; i < kDrones; ++i) {
        _miniCanons[i]->InitiPiece(*this);
        SceneObject& drone = _miniCanons[i]->Object();
        drone.SetParent(WingOf(i));
        drone.SetLocalPosition(_dockPoss[i]->LocalPosition());
        drone.SetLocalRotation(_dockPoss[i]->LocalRotation());
    }
    _isEnergyFull = false;
    m_Clock.Reset();
    _miniIndex = 0;
    _curPiece = -1;
}

void DroneWeapon::ReIniti()
{
    for (Drone& drone : _miniCanons)
        drone.IsControl = false;
    StopAllRoutines();
}

void DroneWeapon::OnUpdate()
{
    // The flag is tested first, so the clock does not advance while the drones are out.
    if (_isEnergyFull || !m_Clock.Step(_chargeEnergyDuration))
        return;
    // `_curPiece` starts at -1, so the first step lights lamp 0 and the third lights lamp 2, which
    // fills the drone. Four drones with three lamps each take 12 due steps to launch.
    _miniCanons[_miniIndex]->ChargeEnergy(++_curPiece);
    if (_curPiece < Drone::kLights - 1)
        return;
    _curPiece = -1;
    if (++_miniIndex == kDrones)
        Launch();
}

void DroneWeapon::Launch()
{
    _isEnergyFull = true;
    // `_miniIndex` equals `kDrones` here, one past the array, and must be back at 0 before
    // charging resumes.
    _miniIndex = _backCount = 0;
    for (int i = 0; i < kDrones; ++i) {
        // The drones are still children of the wings during this move, so they travel with the
        // ship until the parent is cleared.
        MoveLocal(_miniCanons[i], readyPoss[i]->LocalPosition(), kLaunchSeconds);
        RotateLocal(_miniCanons[i], readyPoss[i]->LocalEuler(), kLaunchSeconds).OnComplete([this, i] {
            if (Object().IsActiveInScene()) // or it would appear out of the lost ship
                _miniCanons[i]->Object().SetParent(nullptr);
        });
        _miniCanons[i]->OpenWings();
    }
    StartRoutine(DelayCall(kLaunchSeconds, [this] { SeekVirus(); }));
}

// The callback is taken by value because the coroutine outlives the call; a reference to the
// caller's temporary would dangle after the first wait.
Routine DroneWeapon::DelayCall(float duration, std::function<void()> callAction)
{
    co_await Seconds(duration);
    callAction();
}

void DroneWeapon::BackToDock(Drone& canon)
{
    for (int i = 0; i < kDrones; ++i) {
        if (_miniCanons[i] == &canon && Object().IsActiveInScene())
            StartRoutine(CanonBackToDock(i));
    }
}

Routine DroneWeapon::CanonBackToDock(int index)
{
    constexpr float kInertia = 5, kPull = 2;
    constexpr float kArrivalSteps = 2; // its tightest circle has a radius of 1.5 steps, and it would never leave that
    const Ref<Drone> drone = _miniCanons[index];
    const Ref<SceneObject> dock = _dockPoss[index];
    // Measured anew at each call, since the dock can move while the drone is under way.
    const auto way = [&] { return dock->Position() - drone->Object().Position(); };

    while (glm::length(way()) >= kArrivalSteps * Drone::FlightStep()) {
        // This adds up to 3 parts of the old facing and 2 parts of the way home. With the dock at
        // a right angle, the drone turns by atan(2/3), about 34 degrees, in one frame.
        drone->Face(kInertia * drone->Facing() + kPull * (Normalized(way()) - drone->Facing()));
        drone->Object().Translate(drone->Facing() * Drone::FlightStep());
        co_await NextFrame();
    }

    drone->Face(dock->Right());
    drone->TurnOffWings();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = glm::min(progress + Time::Delta(), 1.0f);
        // Closes a growing share of the gap that is left: half of it at progress 0.5, all of it at
        // 1. The last step therefore lands on the dock even if the ship has moved.
        drone->Object().Translate(way() * progress);
    }

    drone->Object().SetParent(WingOf(index));
    if (++_backCount == kDrones) {
        _isEnergyFull = false;
        AllDocked();
    }
}

void VirusVice5Weapon::SeekVirus()
{
    constexpr float kLeastAngleApart = 30;
    // All four drones share one target, and the angles keep their slots around it apart. `value()`
    // throws if no set of angles was found.
    const std::vector<float> angles = VirusTool::GetRandomAngles(kDrones, kLeastAngleApart).value();
    BaseVirus* target = VirusMrg::Instance().GetRandomVirus();
    for (int i = 0; i < kDrones; ++i)
        _miniCanons[i]->Object().Get<VirusVice5MiniCanon>().Initi(target, angles[i]);
}

void VirusVice6Weapon::SeekVirus()
{
    BaseVirus* target = VirusMrg::Instance().GetRandomVirus();
    for (int i = 0; i < kDrones; ++i)
        _miniCanons[i]->Object().Get<VirusVice6MiniCanon>().Initi(target, readyPoss[i]);
}

} // namespace KillVirus::ViceWeapon
