/*
 * Plays two steps for the selected chain as coroutines: one shows its cells one at a time, the
 * other merges them on the board and replaces their actors with a single soldier. Both finish at
 * once when the chain is empty.
 */
#include "Games/PVP/SquareRoad/Round/ChainTasks.h"

#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

Routine RoundTask_FocusSelected::Run()
{
    GameWorld& world = *m_GameWorld;
    // Held locally, so the loop does not depend on the selection staying as it is during the
    // waits.
    const Chain chain = world.GetSelectedActors();
    if (chain.empty())
        co_return Finish();

    for (const int index : chain) {
        world.ShowSelected(index);
        co_await Seconds(AssetFetch::Instance()->Config.SelecteTime);
    }
    co_await NextFrame();
    world.GetSelectedLine().Reset();
    world.ChangeFactionActorsState(m_GameMode->GetCurrentFaction(), ActorState::Normal);
    Finish();
}

Routine RoundTask_DestroySelected::Run()
{
    constexpr float kEliminateLifetime = 3, kBirthLifetime = 2.5f;
    const AssetFetch& assets = AssetFetch::Instance();
    GameWorld& world = *m_GameWorld;
    const Chain chain = world.GetSelectedActors();
    if (chain.empty())
        co_return Finish();

    // The effects come before the merge, as each takes its colour and place from an actor that is
    // about to go.
    for (const int index : chain) {
        const Actor& actor = world.ActorAt(index);
        const Template& effect = assets.EliminateEffectPrefab.at(actor.GetActorColor());
        world.CreateEffect(effect, actor.GetPosition(), kEliminateLifetime);
    }
    co_await Seconds(assets.EliminateEffectAliveSecond);

    world.GetBoard().Merge(chain);
    // The last cell's square goes too, because the soldier gets a new actor there. For the chain
    // 3, 4, 10 all three actors go and cell 10 gets the soldier.
    for (const int index : chain)
        world.DestroyActor(index);
    const Actor& soldier = world.CreateActor(chain.back(), world.GetBoard().Shape().Y(chain.back()));
    const Template& effect = assets.BirthEffectPrefab.at(soldier.GetActorColor());
    world.CreateEffect(effect, soldier.GetPosition(), kBirthLifetime, &soldier.GetEntity());
    co_await Seconds(assets.BirthEffectAliveSecond);
    Finish();
}

} // namespace BrenkoGameSDK::Games::SquareRoad
