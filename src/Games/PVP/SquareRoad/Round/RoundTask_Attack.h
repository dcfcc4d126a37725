#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Games/PVP/SquareRoad/Round/BaseRoundTask.h"
#include "Games/PVP/SquareRoad/Rules/Assault.h"

#include <array>

namespace BrenkoGameSDK::Games::SquareRoad {

class Soldier;

/// Lets the mover's soldiers attack, one after the other.
class RoundTask_Attack final : public BaseRoundTask {
public:
    void OnUpdate(float deltaTime) override;

private:
    /// A bolt on its way.
    struct TrackItem {
        void Send(Engine::SceneObject& effect, Engine::Vec3 from, Engine::Vec3 target);
        void Fly(float deltaTime);
        bool IsValid() const { return static_cast<bool>(Transform); }

        Engine::Ref<Engine::SceneObject> Transform;
        Engine::Vec3 TargetPosition{0};
        Engine::Vec3 Directory{0}; // of its flight, as a unit vector
        float Speed = 0;
    };

    Engine::Routine Run() override;
    Engine::Routine Show(Strike strike);
    Engine::Routine Hit(Defender defender, int attackerColor);
    void Shoot(TrackItem& track, const Soldier& attacker, Engine::Vec3 target);
    Soldier& SoldierAt(int index) const;

    std::array<TrackItem, 2> m_TrackItem; // at the defender, and at the player
};

} // namespace BrenkoGameSDK::Games::SquareRoad
