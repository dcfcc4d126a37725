/*
 * Runs a level from its first wave to its end and keeps the list of viruses in play, on which
 * targeting, buffs and progress rest. `GameStart` resets the counts and starts `SpawnWave`, which
 * brings in one virus after another. `Remove` takes a virus off the list, lowers the share left
 * and lets `AdvanceLevel` decide on the next wave or the end. `_isSpawned` holds that decision
 * back while a wave is still coming in.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/VirusMrg.h"

#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/VirusGameData.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/Bubbles.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Flow/VirusGameMrg.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Hud/UIMainPanel.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Ship/VirusPlayer.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusBuffs.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusMove.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSprites.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusTool.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Waves/WaveVirusData.h"
#include "Tool/EventManager.h"
#include "Tool/Pools/Pools.h"

namespace KillVirus {

using namespace Engine;
using Plan = WaveVirusDataAdapter;

namespace {

void StopBuff(const std::vector<LifeRef<VirusBuffMrg>>& buffMrgs, VirusPropEnum kind)
{
    for (const auto& buffMrg : buffMrgs) {
        if (buffMrg)
            buffMrg->StopBuff(kind);
    }
}

} // namespace

void VirusMrg::GameStart()
{
    GameStart(Plan::Load(VirusGameDataAdapter::GetLevel()));
}

void VirusMrg::GameStart(int bodies)
{
    constexpr int kFrontOrder = 5000;
    // Ordinary viruses take orders upwards from 0, those in front downwards from 5000.
    _minOrderIndex = 0;
    _maxOrderIndex = kFrontOrder;
    _percent.SetValue(1);
    _isTiped = false;
    _curCount = 0;
    _virusObjects.clear();
    _originCount = bodies;
    StartRoutine(SpawnWave());
}

void VirusMrg::BindView(UIMainPanel& panel)
{
    _percent.Subscibe(panel, &UIMainPanel::SetLeftVirus);
}

Routine VirusMrg::SpawnWave()
{
    constexpr float kShortestGap = 0.3f, kLongestGap = 0.8f, kSpread = 20, kSpeed = 3;
    const Wave wave = Plan::GetWaveVirus();
    _isSpawned = false;
    for (const WaveVirusItem& item : wave) {
        co_await Seconds(Random::Float(kShortestGap, kLongestGap));
        const Vec3 direction = Rotated(-kUp, Random::Float(-kSpread, kSpread));
        const int health =
            VirusTool::GetVirusHealthByColorLevel(item.VirusName, VirusGameDataAdapter::GetLevel(), item.ColorLevel);
        SpawnVirus(item.VirusName, {item.ColorLevel, health, kSpeed, direction, item.SplitLevel});
    }
    _isSpawned = true;
    // An index of 0 becomes 1 and lets another wave follow; an index of 1 becomes 2 and makes this
    // wave the last.
    Plan::IsNextWave = ++Plan::WaveIndex <= 1;
    // A wave that leaves the field empty, as an empty one does, has no removal to bring on the next or the end.
    if (_virusObjects.empty())
        AdvanceLevel();
}

void VirusMrg::SpawnVirus(VirusName virusName, const VirusData& data)
{
    // The virus gets its place only after its birth, because the margin needs the radius at its
    // own scale. It is not added to the total, which `GameStart` was given.
    if (BaseVirus* virus = SpawnVirus(virusName, data, Vec3(0), false)) {
        const float margin = virus->VirusMove().Radius() / 2;
        const float x = Random::Float(VirusTool::LeftX + margin, VirusTool::RightX - margin);
        virus->Object().SetPosition({x, VirusTool::TopY + margin, 0});
    }
}

BaseVirus* VirusMrg::SpawnVirus(VirusName virusName, const VirusData& data, Vec3 position, bool isAdd)
{
    SceneObject* object = Tool::Pools::Spawn(NameOf(virusName), position);
    if (!object)
        return nullptr;

    // Read before the next step raises it, the index is the one that this virus itself gets,
    // unless it is drawn in front.
    object->Get<BubbleEffectMrg>().Initi(_minOrderIndex, data.SplitLevel, data.VirusColorLevel);
    // An adsorption virus is drawn over whatever it may come to carry.
    const bool inFront = virusName == VirusName::AdsorptionVirus;
    object->Get<VirusSpriteSetter>().Set(inFront ? _maxOrderIndex-- : _minOrderIndex++);

    auto& virus = object->Get<BaseVirus>();
    virus.Born(data);
    // An extra virus brings its whole family into the total: one of `Level3` that divides in two
    // adds 7 bodies.
    if (isAdd)
        _originCount += VirusTool::GetChildSplit(data.SplitLevel, virusName);
    _virusObjects.emplace_back(virus);
    return &virus;
}

void VirusMrg::Remove(BaseVirus& virus)
{
    if (std::erase(_virusObjects, &virus) > 0) {
        const float left = 1 - static_cast<float>(++_curCount) / std::max(_originCount, 1);
        // Added families can raise the share, but the shown value does not climb: with 5 of 10
        // gone it is 0.5, and after 10 more bodies the next removal gives 1 - 6 / 20 = 0.7, which
        // is passed over.
        if (left < _percent.Value())
            _percent.SetValue(left);
    }
    for (BuffMrgs* buffMrgs : {&_virusBuff1Mrgs, &_virusBuff2Mrgs, &_virusBuff3Mrgs})
        std::erase(*buffMrgs, virus.Object().Find<VirusBuffMrg>());
    AdvanceLevel();
}

void VirusMrg::AdvanceLevel()
{
    // Bullets that are still in flight go on killing after the game is over.
    if (!_isSpawned || VirusGameMrg::Instance().IsGameOver())
        return;

    // The next wave starts while one virus is still left. `_isTiped` keeps the removal of that
    // last one from starting it again.
    if (Plan::IsNextWave && !_isTiped && _virusObjects.size() <= 1) {
        Tool::EventManager::TriggerEvent(UIVirusTipEvent{});
        StartRoutine(SpawnWave());
        _isTiped = true;
    } else if (!Plan::IsNextWave && _virusObjects.empty()) {
        Tool::EventManager::TriggerEvent(VirusGameStateEvent{VirusGameState::Settle});
    }
}

void VirusMrg::MinusVirusCount(const BaseVirus& virus)
{
    // The virus itself stays in the total, since `Remove` still counts it. Only its descendants
    // come off, 6 for a `Level3` that divides in two.
    _originCount -= VirusTool::GetSplit(virus.SplitLevel, virus.Kind());
}

BaseVirus* VirusMrg::GetTargetVirus() const
{
    VirusPlayer* ship = VirusGameMrg::Instance().VirusPlayer();
    if (!ship)
        return nullptr;

    constexpr float kFarthest = 100;
    BaseVirus* nearest = nullptr;
    float least = kFarthest;
    for (BaseVirus& virus : _virusObjects) {
        // A tie keeps the virus found first. If none is nearer than 100, the answer is null.
        if (const float distance = virus.DistanceTo(ship->Object()); distance < least) {
            least = distance;
            nearest = &virus;
        }
    }
    return nearest;
}

BaseVirus* VirusMrg::GetRandomVirus() const
{
    const int count = static_cast<int>(_virusObjects.size());
    return count > 0 ? _virusObjects[Random::Int(0, count)].Get() : nullptr;
}

template <class Buff>
VirusMrg::BuffMrgs VirusMrg::StartBuff()
{
    // The list holds the viruses in play now, so a later stop passes over those spawned since,
    // which never got this buff.
    BuffMrgs reached;
    for (BaseVirus& virus : _virusObjects)
        reached.emplace_back(virus.Object().Get<VirusBuffMrg>())->AddBuff(std::make_unique<Buff>(virus));
    return reached;
}

void VirusMrg::ActiveVirus()
{
    _virusBuff1Mrgs = StartBuff<EnemyBuffs::ActiveVirusBuff>();
}

void VirusMrg::UnActiveVirus()
{
    // The speed runs back over up to half a second, and each buff then leaves its virus by itself.
    StopBuff(_virusBuff1Mrgs, VirusPropEnum::Active);
}

void VirusMrg::StartBiggerVirus()
{
    _virusBuff2Mrgs = StartBuff<EnemyBuffs::BiggerVirusBuff>();
}

void VirusMrg::RecoverBiggerVirus()
{
    StopBuff(_virusBuff2Mrgs, VirusPropEnum::Big);
}

void VirusMrg::WeakenVirus()
{
    _virusBuff3Mrgs = StartBuff<EnemyBuffs::WeakenVirusBuff>();
}

void VirusMrg::NotWeakenVirus()
{
    StopBuff(_virusBuff3Mrgs, VirusPropEnum::Weaken);
}

} // namespace KillVirus
