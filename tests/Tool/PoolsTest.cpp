/*
 * Exercises the recycle bins that hand out and take back copies of a template. MakeBin spawns the
 * "Pools" object from JSON and returns the bin for "Shell"; Take asks that bin for a copy, and
 * Despawn gives it back. The Shell component records when it was created and where it was
 * activated, and can run an action while it is being deactivated. Idle copies are children of the
 * "Pools" object, so its child count shows what the bins have made or destroyed.
 */
#include "Tool/Pools/Pools.h"

#include "Engine/Content/Library.h"
#include "Engine/Content/Registry.h"
#include "Engine/Tween/Tween.h"
#include "Support/Stage.h"
#include "Tool/Components.h"

#include <fmt/core.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TakeErrors;
using Tool::Pool;
using Tool::Pools;

namespace {

struct Shell final : Component {
    void Created() override { wasCreated = true; }
    void Activated() override { activatedAt = Object().Position(); }
    void Deactivated() override
    {
        // Clearing the action first means that it runs for one deactivation only.
        if (const auto action = std::exchange(onDeactivated, {}))
            action();
    }

    bool wasCreated = false;
    Vec3 activatedAt;
    std::function<void()> onDeactivated;
};

struct RecycleBins : Testing::Stage {
    RecycleBins()
    {
        Tool::RegisterComponents();
        RegisterComponents<Shell>();
        Library::Get().Define(Library::kTemplates, "Shell", R"({"components": [{"type": "Shell"}]})");
    }

    Pool& MakeBin(std::string_view settings = "")
    {
        // The settings go in front of "Prefab", so they must end with a comma. They may also close
        // this bin and open another. The first bin is left empty on purpose and has to be
        // tolerated.
        Spawn(fmt::format(R"({{"name": "Pools", "components": [{{"type": "Pools", "cullExcessObjectsInterval": 1,
                              "recycleBinCollection": [{{}}, {{{} "Prefab": "Shell"}}]}}]}})",
                          settings));
        return *Pools::RecycleBinForGameObjectName("Shell");
    }

    static SceneObject* Take() { return Pools::Spawn("Shell", {1, 2, 0}); }
};

TEST_F(RecycleBins, MakeCopiesAheadAndWakeThemOnlyInPlace)
{
    Pool& bin = MakeBin();
    ASSERT_EQ(Object("Pools").ChildCount(), 5);
    for (SceneObject& idle : Object("Pools").Children())
        EXPECT_FALSE(idle.Get<Shell>().wasCreated);

    std::vector<bool> seenActive;
    const auto watching = bin.OnSpawnedEvent.Connect([&](SceneObject& copy) { seenActive.push_back(copy.IsActive()); });
    EXPECT_EQ(Take()->Get<Shell>().activatedAt, Vec3(1, 2, 0));
    // The event comes before activation, so its handlers see a copy that is still asleep.
    EXPECT_THAT(seenActive, ElementsAre(false));
}

TEST_F(RecycleBins, GrowOnDemandAndReuseTheLastCopyFirst)
{
    Pool& bin = MakeBin(R"("InstancesToPreallocate": 1, "InstancesToAllocateIfEmpty": 3,)");
    SceneObject *first = Take(), *second = Take();
    // The first Take uses up the one copy made ahead. The second finds the bin empty, which makes
    // three more and hands out one.
    EXPECT_EQ(bin.IdleCount(), 2);

    // Despawn has to bring a copy back under "Pools" even if its user has moved it elsewhere.
    first->SetParent(nullptr);
    Pools::Despawn(second);
    Pools::Despawn(first);
    EXPECT_EQ(first->Path(), "Pools/Shell");
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(Take(), second);
}

TEST_F(RecycleBins, GiveNothingBeyondTheHardLimit)
{
    // The limit also caps the copies made ahead, which would otherwise be five.
    EXPECT_EQ(MakeBin(R"("ImposeHardLimit": true, "HardLimit": 2,)").IdleCount(), 2);
    SceneObject* first = Take();
    EXPECT_TRUE(Take());
    EXPECT_FALSE(Take());
    Pools::Despawn(first);
    EXPECT_TRUE(Take());
}

TEST_F(RecycleBins, ReportWhatTheyCannotGive)
{
    MakeBin(R"("InstancesToPreallocate": 0, "InstancesToAllocateIfEmpty": 0,)");
    EXPECT_FALSE(Take());
    EXPECT_FALSE(Pools::Spawn("Ghost", {}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(Shell) is empty"), HasSubstr("from recycle bin (Ghost) but")));
}

TEST_F(RecycleBins, NeverGiveOneCopyToTwoUsers)
{
    Pool& bin = MakeBin();
    SceneObject* copy = Take();
    SceneObject* takenMeanwhile = nullptr;
    // This runs inside Despawn, when the copy is neither in use nor idle yet. A second Despawn
    // must not store it twice, and Take must give a different copy.
    copy->Get<Shell>().onDeactivated = [&] {
        Pools::Despawn(copy);
        takenMeanwhile = Take();
    };
    Pools::Despawn(copy);
    Pools::Despawn(copy);

    EXPECT_NE(takenMeanwhile, copy);
    // The one still out is takenMeanwhile.
    EXPECT_EQ(bin.SpawnedCount(), 1);
    EXPECT_EQ(Take(), copy);
    EXPECT_NE(Take(), copy);
}

TEST_F(RecycleBins, LetNothingOfOneLifeReachTheNext)
{
    MakeBin();
    SceneObject* copy = Take();
    Pools::DespawnAfterDelay(copy, 1);
    Move(*copy, {9, 9, 9}, 1);
    Pools::Despawn(copy);
    // The copy is idle now, so this request must not reach its next user either.
    Pools::DespawnAfterDelay(copy, 1);

    ASSERT_EQ(Take(), copy);
    Pools::DespawnAfterDelay(copy, 2);
    // By now both one-second requests and the move would have taken effect, had they survived. The
    // two-second request made in this life is still waiting.
    StepSeconds(1.9);
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Position(), Vec3(1, 2, 0));
    StepSeconds(0.2);
    EXPECT_FALSE(copy->IsActive());
}

TEST_F(RecycleBins, TakeAnEffectBackOnceItHasPlayed)
{
    Library::Get().Define(Library::kTemplates, "Puff",
                          R"({"components": [{"type": "ParticleSystem", "duration": 1, "lifetime": [0.2, 0.5]}]})");
    // The text closes the "Puff" bin and opens a second one, to which MakeBin adds the "Shell"
    // prefab. Shell has no particle system, so that bin reports an error and its copy stays out.
    MakeBin(R"("AutomaticallyRecycleParticleSystems": true, "Prefab": "Puff"},
              {"AutomaticallyRecycleParticleSystems": true,)");
    SceneObject *puff = Pools::Spawn("Puff", {}), *shell = Take();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no ParticleSystem")));

    // The last particle can be born at 1 second and live for 0.5, so the effect may last until
    // 1.5. The checks are at 1.4 and 1.6.
    StepSeconds(1.4);
    EXPECT_TRUE(puff->IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_TRUE(shell->IsActive());
}

TEST_F(RecycleBins, PassOverDestroyedCopies)
{
    MakeBin(R"("InstancesToPreallocate": 2,)");
    Destroy(Object("Pools").Child(0));
    Step();
    Destroy(Object("Pools").Child(0));
    // One copy is already gone and the other is only marked for destruction, as no step has
    // followed. Take must skip both.
    EXPECT_FALSE(Take()->IsDoomed());
}

TEST_F(RecycleBins, DestroyWhatIsNotTheirs)
{
    Pool& bin = MakeBin();
    const Ref<SceneObject> pooled = Pools::Spawn(*bin.Prefab, {});
    // A copy is not itself a managed prefab, so spawning from it gives a plain object outside the
    // pool.
    const Ref<SceneObject> plain = Pools::Spawn(*pooled, {3, 0, 0}), renamed = Take();
    EXPECT_EQ(plain->Parent(), nullptr);
    EXPECT_EQ(plain->Get<Shell>().activatedAt, Vec3(3, 0, 0));

    // Under its new name the copy no longer leads back to its bin, so Despawn destroys it.
    renamed->SetName("Husk");
    for (const auto& each : {pooled, plain, renamed, Ref<SceneObject>()})
        Pools::Despawn(each);
    Step();
    EXPECT_TRUE(pooled && !plain && !renamed);
}

TEST_F(RecycleBins, CullHalfTheExcessAtATime)
{
    Pool& bin = MakeBin(R"("InstancesToPreallocate": 10, "CullExcessPrefabs": true, "CullInterval": 1.5,)");
    StepSeconds(0.5);
    std::vector<int> idle;
    // The readings are taken at 0.5, 1.5, 2.5 seconds and so on. The bins are checked once a
    // second, so a cull that may come 1.5 seconds after the first has to wait for the next check
    // and shows in the third reading.
    for (int second = 0; second < 7; ++second, StepSeconds(1))
        idle.push_back(bin.IdleCount());
    EXPECT_THAT(idle, ElementsAre(7, 7, 5, 5, 5, 5, 5));
    EXPECT_EQ(Object("Pools").ChildCount(), 5);
}

TEST_F(RecycleBins, ComeAndGoAtRunTime)
{
    const auto bin = std::make_shared<Pool>(), twin = std::make_shared<Pool>();
    bin->Prefab = twin->Prefab = Resources::LoadTemplate("Shell");
    Pools::ManageRecycleBin(bin);
    Pools::ManageRecycleBin(twin);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("with the name (Shell) being managed")));

    const Ref<SceneObject> out = Take();
    Pools::RemoveRecycleBin(*bin, true);
    Step();
    EXPECT_TRUE(out);
    // The idle copies are destroyed with the bin, while the one in use stays where it was.
    EXPECT_EQ(Pools::Instance().Object().ChildCount(), 1);
    EXPECT_FALSE(Pools::RecycleBinForGameObject(*bin->Prefab));
}

TEST_F(RecycleBins, RefuseTwoAuthoredBinsOfOneName)
{
    // Both bins come out with the prefab "Shell".
    MakeBin(R"("Prefab": "Shell"}, {)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("duplicate key")));
}

} // namespace
