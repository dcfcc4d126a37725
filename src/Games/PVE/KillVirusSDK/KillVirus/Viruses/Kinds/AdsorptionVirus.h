#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Common/ShotClock.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/Kinds/Virus.h"

namespace KillVirus::Enemy::Entity {

/// Catches passing viruses and carries them on its turning corners.
class AdsorptionVirus final : public Virus {
public:
    AdsorptionVirus() : Virus(VirusName::AdsorptionVirus) {}
    void Bind(Engine::Fields& fields) override;
    void Born(const VirusData& virusData) override;
    void RunAway() override;

    void FillCorner();
    /// Frees the corners of captives that have died.
    void RemoveEmptyCorner();
    /// The lowest free corner, or -1.
    int GetIndex() const;
    /// Lets it sink far enough below the bottom to take its captives out of sight.
    void InitiMaxBorder();

private:
    struct Captive {
        Engine::LifeRef<BaseVirus> virus;
        int corner;
    };

    void Tick() override;
    void Release() override;
    bool CanCatch(const BaseVirus& other) const;
    void Carry(const Captive& captive) const;

    static constexpr float _duration = 0.1f; // between catches
    Engine::Ref<Engine::SceneObject> _rotateTransform;
    std::array<Engine::Ref<Engine::SceneObject>, 5> _corners;
    std::vector<Captive> _virusList;
    ShotClock _totalTime;
};

} // namespace KillVirus::Enemy::Entity
