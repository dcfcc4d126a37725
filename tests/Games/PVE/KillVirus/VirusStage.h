#pragma once

#include "Engine/UI/Text.h"
#include "Games/PVE/KillVirus/ShooterStage.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/VirusHealthBar.h"

namespace KillVirus {

/// The real scene at level 1, with an idle ship and only the viruses that a test places.
class VirusStage : public ShooterStage {
protected:
    using Life = Engine::LifeRef<BaseVirus>;

    void SetUp() override { OpenArena(); }

    static std::vector<Life> Alive() { return Game().Spawner().LiveViruses(); }
    static void Kill(BaseVirus& virus) { virus.Injured(virus.VirusHealth.Value(), true); }
    /// Without children, coins or effects.
    static void Dismiss(BaseVirus& virus) { virus.Death(false, false, false, false); }

    /// Ends its life, and places a virus of that kind which is the very same object.
    static Life Reincarnate(BaseVirus& virus, Engine::Vec2 position, int health, SplitLevel split = SplitLevel::Level1,
                            Engine::Vec2 velocity = {0, 0})
    {
        Dismiss(virus);
        const Life next = Place(position, health, virus.Kind(), split, velocity);
        EXPECT_EQ(next.Get(), &virus);
        return next;
    }

    static Engine::SceneObject& PartOf(const BaseVirus& virus, std::string_view path)
    {
        return virus.Object().Child("Figure").Child(path);
    }

    static float HealthOf(const BaseVirus& virus) { return virus.VirusHealth.Value(); }
    static float SizeOf(const BaseVirus& virus) { return virus.Object().LocalScale().x; }
    static Engine::Vec2 PlaceOf(const BaseVirus& virus) { return virus.Object().Position(); }
    static std::string LabelOf(const BaseVirus& virus) { return virus.HealthBar().Object().Get<Engine::Text>().text; }
};

} // namespace KillVirus
