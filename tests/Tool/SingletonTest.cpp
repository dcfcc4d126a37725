/*
 * Covers how a singleton component is found, made on demand and kept or lost when the scene
 * changes. Referee is the plain case; Keeper also serves for rivals and persistence.
 */
#include "Tool/Singleton.h"

#include "Engine/Content/Library.h"
#include "Support/Stage.h"

using namespace Engine;

namespace {

struct Referee final : Tool::Singleton<Referee> {
    // Asking from within Created must give the instance being made, not start a second one.
    void Created() override { askedAtCreation = Instance(); }
    Ref<Referee> askedAtCreation;
};

struct Keeper final : Tool::Singleton<Keeper> {};

using SceneSingleton = Testing::Stage;

TEST_F(SceneSingleton, MakesOneWhenTheSceneHasNone)
{
    Referee& referee = Referee::Instance();
    EXPECT_EQ(referee.Object().Name(), "[singleton]Referee");
    EXPECT_EQ(referee.askedAtCreation.Get(), &referee);
    EXPECT_EQ(runtime.Stats().objects, 1u);
}

TEST_F(SceneSingleton, DestroysTheRivalsThatItFindsAtFirstButNoLaterOnes)
{
    const Ref<Keeper> first = CreateObject("First").Add<Keeper>(), second = CreateObject("Second").Add<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    const Ref<Keeper> late = CreateObject("Late").Add<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    // The rival is destroyed at the end of a step. The late one came after the choice was made, so
    // it stays.
    Step();
    EXPECT_TRUE(first && !second && late);
}

TEST_F(SceneSingleton, GoesWithItsSceneUnlessItPersists)
{
    Keeper::PersistBetweenScenes = true;
    const Ref<Keeper> keeper = Keeper::Instance();
    // The flag is static, so it is reset for other tests. The keeper already made still persists.
    Keeper::PersistBetweenScenes = false;
    const Ref<Referee> referee = Referee::Instance();

    Library::Get().Define(Library::kScenes, "Next", "[]");
    LoadScene("Next");
    EXPECT_EQ(&Keeper::Instance(), keeper.Get());
    EXPECT_FALSE(referee);
    EXPECT_TRUE(Referee::Instance().IsLive());
}

} // namespace
