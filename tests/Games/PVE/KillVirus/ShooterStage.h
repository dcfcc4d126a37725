#pragma once

#include "Engine/Drawing/Camera.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/KillVirusCtrl.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Register.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/FanGun.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"
#include "Support/Ear.h"
#include "Support/GameStage.h"
#include "Tool/Components.h"

namespace KillVirus {

/// A test in the shooter's real scene.
class ShooterStage : public Testing::GameStage {
public:
    ShooterStage() : GameStage(KillVirusCtrl::Instance())
    {
        Tool::RegisterComponents();
        Register();
    }

    /// Begins a play at any level, and runs it up to the start of the waves.
    void PlayLevel(int level, int seconds = 3600)
    {
        Load();
        KillVirusCtrl::Instance().OnStart({.time = seconds});
        Step();
        Game().StartGame(level);
        ASSERT_TRUE(StepUntilState(VirusGameState::GamePlay));
    }

    /// The same, but no wave comes, the level never ends, the ship cannot die, and its main gun is off.
    void OpenArena(int level = 1)
    {
        PlayLevel(level);
        Game().Spawner().StopAllRoutines();
        Ship().Invincible = true;
        SetMainGun(false);
        for (Engine::SceneObject* bullet : Named("BulletBlue"))
            bullet->SetPosition({0, 100, 0});
    }

    /// A virus that stands still, unless it is given a velocity.
    static Engine::LifeRef<BaseVirus> Place(Engine::Vec2 position, int health, VirusName kind = VirusName::NormalVirus,
                                            SplitLevel split = SplitLevel::Level1, Engine::Vec2 velocity = {0, 0})
    {
        const float speed = glm::length(velocity);
        const Engine::Vec3 direction = speed > 0 ? Engine::Vec3(velocity, 0) : -Engine::kUp;
        return Game().Spawner().SpawnVirus(kind, {ColorLevel::Level0, health, speed, direction, split}, {position, 0},
                                           /*isAdd=*/true);
    }

    [[nodiscard]] bool StepUntilState(VirusGameState state)
    {
        return StepUntil([=] { return Game().State() == state; });
    }

    static VirusGameMrg& Game() { return VirusGameMrg::Instance(); }
    static VirusPlayer& Ship() { return *Game().VirusPlayer(); }
    static Engine::Vec2 ShipPosition() { return Ship().Object().Position(); }
    static void SetMainGun(bool on) { Ship().Object().Get<VirusPlayerShoot>().IsStartShoot = on; }
    static Engine::Vec2 OnScreen(Engine::Vec2 point) { return Engine::Camera::Main().WorldToScreen({point, 0}); }

    /// The active objects of that name.
    static std::vector<Engine::SceneObject*> Named(std::string_view name)
    {
        std::vector<Engine::SceneObject*> found;
        for (Engine::SceneObject& root : Engine::World::Get().Roots()) {
            root.Walk([&](Engine::SceneObject& object) {
                if (object.IsActiveInScene() && object.Name() == name)
                    found.push_back(&object);
            });
        }
        return found;
    }

    int Heard(std::string_view path) const { return m_Ear.Count(path); }

private:
    Testing::Ear m_Ear;
};

} // namespace KillVirus
