#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

namespace KillVirus::Enemy::Entity {

/// Winds up its blades and fires three more of its kind, over and over.
class DartVirus final : public Virus {
public:
    /// No volley passes it. The waves alone bring at most 85 at a time, and a play held at 150 keeps even its busiest
    /// second of frames under a tenth of a frame's time; at 200 it does not.
    static constexpr size_t kMostAlive = 150;

    DartVirus() : Virus(VirusName::DartVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

private:
    void Tick() override;
    void CalmDown();
    void WindUp();

    Engine::Ref<Engine::SceneObject> _rotateTransform;
    float _rotateSpeed = 0;
    float _duration = 0, _runAwayDuration = 0; // of the calm and of the burst
    float _totalTime = 0;                      // a calm counts on from where the burst left it
    bool _isRunAway = false;                   // winding up, or in the burst
    bool _isSpawn = false;                     // this burst's volley is still due
};

} // namespace KillVirus::Enemy::Entity
