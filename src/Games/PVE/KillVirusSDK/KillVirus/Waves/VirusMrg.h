#pragma once

#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/BaseVirus.h"
#include "Tool/Singleton.h"

namespace KillVirus {

class UIMainPanel;
class VirusBuffMrg;

/// Runs the viruses of a level: spawns its two waves, lists the living, and says when all are gone.
class VirusMrg final : public Tool::Singleton<VirusMrg> {
public:
    /// Plans the current level and begins its first wave.
    void GameStart();
    /// Begins the first wave of the plan that has just been made, whose viruses will produce so many bodies.
    void GameStart(int bodies);
    /// Shows the share of the level that is left on the panel, from now on.
    void BindView(UIMainPanel& panel);

    /// `isAdd` is for a virus that the level's plan has not counted. Answers null if the kind has no pool.
    BaseVirus* SpawnVirus(VirusName virusName, const VirusData& data, Engine::Vec3 position, bool isAdd);
    /// For a dying virus.
    void Remove(BaseVirus& virus);
    /// Stops expecting the descendants of a virus that will never divide.
    void MinusVirusCount(const BaseVirus& virus);

    /// The nearest to the ship, or null.
    BaseVirus* GetTargetVirus() const;
    BaseVirus* GetRandomVirus() const;
    /// In the order of their spawning. It is a copy, so viruses may die and be born while it is walked.
    std::vector<Engine::LifeRef<BaseVirus>> LiveViruses() const { return _virusObjects; }
    size_t LiveCount() const { return _virusObjects.size(); }

    // A buff reaches the viruses that are alive when it starts, and no later ones.
    void ActiveVirus();
    void UnActiveVirus();
    void StartBiggerVirus();
    void RecoverBiggerVirus();
    void WeakenVirus();
    void NotWeakenVirus();

    /// The second wave has been announced.
    bool _isTiped = false;

private:
    using BuffMrgs = std::vector<Engine::LifeRef<VirusBuffMrg>>;

    Engine::Routine SpawnWave();
    void SpawnVirus(VirusName virusName, const VirusData& data);
    void AdvanceLevel();
    template <class Buff>
    BuffMrgs StartBuff();

    std::vector<Engine::LifeRef<BaseVirus>> _virusObjects;
    BuffMrgs _virusBuff1Mrgs, _virusBuff2Mrgs, _virusBuff3Mrgs; // who got the speed, grow and weaken buff
    int _minOrderIndex = 0;
    int _maxOrderIndex = 0;
    int _originCount = 0; // bodies that the level will produce
    int _curCount = 0;    // bodies that are gone
    Tool::RectiveProperty<float> _percent;
    bool _isSpawned = false;
};

} // namespace KillVirus
