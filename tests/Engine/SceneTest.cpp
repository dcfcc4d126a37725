/*
 * Checks the life of scene objects: the order of their hooks, deferred destruction, scene changes,
 * references, time and placement. Diarist components write each hook into a static diary and can
 * run a planted action from it, so that a test can interfere at an exact moment. Spawn and
 * LoadScene fill the scene, Step runs frames, and the diary or the count of objects left tells
 * what happened. The diary and the plants are static, so the fixture clears them for each test.
 */
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Library.h"
#include "Engine/Content/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Os/Device.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Support/Stage.h"

#include <map>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::TakeErrors;

/// Writes its hooks into a shared diary, and runs what a test has planted for "<name>.<hook>".
class Diarist final : public Component {
public:
    static inline std::vector<std::string> diary;
    static inline std::map<std::string, std::function<void(SceneObject&)>> planted;

private:
    void Created() override { Note("Created"); }
    void Activated() override { Note("Activated"); }
    void Started() override { Note("Started"); }
    void PhysicsTick() override { Note("PhysicsTick"); }
    void Tick() override { Note("Tick"); }
    void Deactivated() override { Note("Deactivated"); }
    void Destroyed() override { Note("Destroyed"); }

    void Note(const std::string& hook)
    {
        diary.push_back(Object().Name() + '.' + hook);
        // Takes the action out before running it, so it happens once even if it sets off the same
        // hook again. It may destroy this component, so nothing here is touched afterwards.
        if (auto action = planted.extract(diary.back()))
            action.mapped()(Object());
    }
};

class Scene : public Testing::Stage {
protected:
    Scene()
    {
        RegisterComponents<Diarist>();
        Diarist::diary.clear();
        Diarist::planted.clear();
        // A scene is an array of objects while Spawn takes a single one, hence the brackets.
        Library::Get().Define(Library::kScenes, "Assets/Family", std::string("[") + kFamily + "]");
        Library::Get().Define(Library::kScenes, "Assets/Other",
                              R"([{"name": "O", "components": [{"type": "Diarist"}]}])");
    }
    // Runs before the stage is torn down, so that hooks called then find no action that refers to
    // locals of a finished test.
    ~Scene() override { Diarist::planted.clear(); }

    static std::vector<std::string> TakeDiary() { return std::exchange(Diarist::diary, {}); }

    static constexpr const char* kFamily = R"({"name": "A", "components": [{"type": "Diarist"}],
        "children": [{"name": "B", "components": [{"type": "Diarist"}]}]})";

    /// What game code may do to its own object, or to the parent or the child of it, at any moment.
    static inline const std::array<std::function<void(SceneObject&)>, 9> kDeeds = {
        [](SceneObject& self) { Destroy(self); },
        [](SceneObject& self) { Destroy(self.Parent() ? *self.Parent() : self.Child(0)); },
        [](SceneObject& self) { self.SetActive(false); },
        [](SceneObject& self) { self.SetActive(true); },
        [](SceneObject& self) { self.SetParent(CreateObject("Foster")); },
        [](SceneObject& self) { CreateObject("Late", &self).Add<Diarist>(); },
        [](SceneObject& self) { Instantiate(self); },
        [](SceneObject& self) {
            // Unlike "Late", which is made below the object, this one starts out elsewhere and is
            // moved in with its component already on it.
            SceneObject& stranger = CreateObject("Stranger");
            stranger.Add<Diarist>();
            stranger.SetParent(self);
        },
        [](SceneObject&) { Scenes::Load("Assets/Other"); },
    };
};

TEST_F(Scene, HooksComeInOrderFromCreationToDestruction)
{
    const Ref<SceneObject> parent = Spawn(kFamily);
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Created", "B.Created", "A.Activated", "B.Activated"));
    // Started waits for the frame after creation, and comes before the first ticks.
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("A.Started", "B.Started", "A.PhysicsTick", "B.PhysicsTick", "A.Tick", "B.Tick"));

    const Ref<Diarist> child = parent->Child("B").Get<Diarist>();
    // Calls Deactivated at once, and B gets no second one when it is destroyed.
    child->SetEnabled(false);
    Destroy(parent);
    // Destroy only marks the object: A still has its ticks in the next frame, and goes at the end
    // of it.
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("B.Deactivated", "A.PhysicsTick", "A.Tick", "A.Deactivated", "A.Destroyed", "B.Destroyed"));
    EXPECT_FALSE(child);
    EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(Scene, AnObjectThatHidesItselfOnCreationWakesNothingBelowIt)
{
    Diarist::planted["A.Created"] = [](SceneObject& self) { self.SetActive(false); };
    SceneObject& parent = Spawn(kFamily);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Created"));

    parent.SetActive(true);
    // B.Created was held back until the object became active; A.Created is not repeated.
    EXPECT_THAT(TakeDiary(), ElementsAre("B.Created", "A.Activated", "B.Activated"));
}

// Mostly for the sanitizers: whatever is done from whichever hook, the tree stays sound and nothing is left over.
TEST_F(Scene, AnyHookMayTearTheSceneApart)
{
    for (const char* name : {"A.", "B."}) {
        for (const char* hook :
             {"Created", "Activated", "Started", "PhysicsTick", "Tick", "Deactivated", "Destroyed"}) {
            // Two names, seven hooks and nine deeds make 126 rounds. By reference, since the
            // message works out the deed's index from its address.
            for (const auto& deed : kDeeds) {
                SCOPED_TRACE(testing::Message() << name << hook << ", deed " << &deed - kDeeds.data());
                Diarist::planted[std::string(name) + hook] = deed;
                LoadScene("Assets/Family");
                // Replacing the family brings on its Deactivated and Destroyed hooks, so plants
                // for these get their turn too.
                LoadScene("Assets/Other");
                Step();
                // An empty map proves that the deed was really done and the round did not pass for
                // nothing.
                EXPECT_THAT(Diarist::planted, IsEmpty());
                // Just "O" of the second scene may be left, whatever the deed has made or moved.
                EXPECT_EQ(runtime.Stats().objects, 1);
            }
        }
    }
}

/// Does a test's deed once, from the first contact, routine step or tween step that comes its way.
class Meddler final : public Component {
public:
    static inline std::function<void(SceneObject&)> deed;
    static inline std::string_view from;

private:
    void Started() override
    {
        StartRoutine(Meddle());
        // Lasts a second, far longer than the two frames a test runs, so the tween is still going
        // when its step does the deed.
        Animate(Object(), 0, 1, 1, [this](float) { Act("tween"); });
    }
    void TriggerEntered(Collider&) override { Act("contact"); }

    Routine Meddle()
    {
        // Has no end of its own; the routine stops with its object.
        for (;;) {
            co_await NextFrame();
            Act("routine");
        }
    }

    void Act(std::string_view source)
    {
        // Empties the deed before running it, so neither the other Meddler nor a nested call does
        // it again. The deed may destroy this component, so it comes last.
        if (source == from && deed)
            std::exchange(deed, nullptr)(Object());
    }
};

TEST_F(Scene, ContactsRoutinesAndTweensMayTearTheSceneApartToo)
{
    RegisterComponents<Meddler>();
    // Neither object has a position, so the two triggers overlap from the start and touch without
    // any movement.
    Library::Get().Define(Library::kScenes, "Assets/Touching", R"([{"name": "A",
        "components": [{"type": "CircleCollider", "trigger": true}, {"type": "Meddler"}],
        "children": [{"name": "B", "components": [{"type": "CircleCollider", "trigger": true}, {"type": "Meddler"}]}]}])");
    for (const char* source : {"contact", "routine", "tween"}) {
        for (const auto& deed : kDeeds) {
            SCOPED_TRACE(testing::Message() << source << ", deed " << &deed - kDeeds.data());
            Meddler::from = source;
            Meddler::deed = deed;
            LoadScene("Assets/Touching");
            Step(2);
            // Shows that the chosen source really fired within the two frames.
            EXPECT_FALSE(Meddler::deed);
            LoadScene("Assets/Other");
            Step();
            EXPECT_EQ(runtime.Stats().objects, 1);
        }
    }
    // Should a round have left its deed unused, it must not reach a later test.
    Meddler::deed = nullptr;
}

TEST_F(Scene, LastHooksThatMoveObjectsLeaveNoneHalfDestroyed)
{
    SceneObject& parent = Spawn(kFamily);
    for (const char* name : {"C", "D"})
        CreateObject(name, &parent).Add<Diarist>();
    CreateObject("Stranger").Add<Diarist>();
    // B's own last hook is already running, so leaving the parent does not save it.
    Diarist::planted["B.Destroyed"] = [](SceneObject& self) { self.SetParent(nullptr); }; // too late
    Diarist::planted["C.Destroyed"] = [&](SceneObject& self) {
        // D's last hook has not come yet, so D escapes and lives on.
        parent.Child("D").SetParent(nullptr); // just in time
        Object("Stranger").SetParent(self.Parent());
        // Puts the newcomer in front of the children already dealt with, where a single pass from
        // front to back would miss it.
        parent.Child("Stranger").SetAsFirstSibling();
    };
    Destroy(parent);
    Step();

    // Each of these is destroyed exactly once, neither forgotten nor told twice.
    for (const char* last : {"B.Destroyed", "C.Destroyed", "Stranger.Destroyed"})
        EXPECT_EQ(std::ranges::count(Diarist::diary, last), 1) << last;
    // D is the one left, and it goes on ticking as a normal object.
    EXPECT_EQ(runtime.Stats().objects, 1);
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("D.PhysicsTick", "D.Tick"));
}

/// Makes another of itself in its last hook, a few times over.
class Phoenix final : public Component {
public:
    static inline int made = 0;

private:
    void Destroyed() override
    {
        // Ends the chain by itself: the tenth last hook makes no successor.
        constexpr int kMost = 10;
        if (++made < kMost)
            CreateObject("Phoenix").Add<Phoenix>();
    }
};

TEST_F(Scene, ASceneChangeThatLastHooksOutrunIsLoggedAndEnds)
{
    RegisterComponents<Phoenix>();
    Phoenix::made = 0;
    CreateObject("Phoenix").Add<Phoenix>();
    LoadScene("Assets/Other");
    Step();
    // The scene change gives up with an error instead of going on for as long as objects appear.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Phoenix: last hooks go on making objects")));
    // A second change clears what the first left behind; by its end all ten last hooks have run.
    LoadScene("Assets/Other");
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Phoenix::made, 10);
}

TEST_F(Scene, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn)
{
    Spawn(kFamily);
    Spawn(R"({"name": "C", "components": [{"type": "Diarist"}]})");
    // No such child exists, so the lookup throws out of B's Tick.
    Diarist::planted["B.Tick"] = [](SceneObject& self) { self.Child("Nowhere"); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A/B: ")));
    // C comes after the failing object and still gets its tick.
    EXPECT_EQ(TakeDiary().back(), "C.Tick");
}

TEST_F(Scene, TheLastRequestReplacesAllButWhatIsKept)
{
    LoadScene("Assets/Family");
    // B is a child of A, yet must survive when A goes with its scene.
    Scenes::KeepAcrossScenes(Object("B"));
    const Subscription notice =
        Scenes::Loaded().Connect([](const std::string& path) { Diarist::diary.push_back(path); });

    Scenes::Load("Assets/Family");
    // Replaces the request before it, which is never carried out. The listener is told the path
    // without the extension.
    Scenes::Load("Assets/Other.json");
    TakeDiary();
    Step();
    // Skips the four ticks of A and B that come before the change at the end of the frame. B has
    // no entry after them, as it is kept.
    EXPECT_THAT(std::vector(Diarist::diary.begin() + 4, Diarist::diary.end()),
                ElementsAre("A.Deactivated", "A.Destroyed", "O.Created", "O.Activated", "Assets/Other"));
    EXPECT_TRUE(Scenes::FindObject("B"));

    LoadScene("Assets/Missing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Assets/Missing")));
    // A scene that cannot be found leaves the present one in place.
    EXPECT_TRUE(Scenes::FindObject("O"));
}

TEST_F(Scene, HostCallsWaitUntilTheFirstSceneHasStarted)
{
    const Subscription link =
        Host::Get().called.Connect([](const std::string& text) { Diarist::diary.push_back(text); });
    runtime.Post(HostCall{"first"});
    runtime.Post(HostCall{"second"});
    // Three frames without a scene deliver nothing; the calls stay queued in their order.
    Step(3);
    LoadScene("Assets/Other");
    EXPECT_EQ(TakeDiary().back(), "O.Tick");
    Step();
    // Both arrive at the start of the frame after the scene's first one, ahead of its ticks.
    EXPECT_THAT(TakeDiary(), ElementsAre("first", "second", "O.PhysicsTick", "O.Tick"));
}

TEST_F(Scene, ALongFrameIsCappedAndScaledInGameTimeOnly)
{
    Spawn(R"({"name": "A", "components": [{"type": "Diarist"}]})");
    runtime.Frame(5);
    // The 5 seconds are capped to 1/3 of a second, which is 20 ticks of 1/60.
    EXPECT_EQ(std::ranges::count(TakeDiary(), "A.PhysicsTick"), 20);
    Time::SetScale(0.5f);
    runtime.Frame(0.2);
    // 0.2 seconds at half speed add 0.1 to the capped 1/3. Real time has neither cap nor scale: 5
    // + 0.2.
    EXPECT_NEAR(Time::Now(), 1.0 / 3 + 0.1, 1e-9);
    EXPECT_NEAR(Time::RealNow(), 5.2, 1e-9);
}

TEST_F(Scene, ALifeRefDoesNotReachIntoTheNextLife)
{
    SceneObject& pooled = Spawn(kFamily);
    const Ref<Diarist> always = pooled.Child(0).Get<Diarist>();
    const LifeRef<Diarist> once = always;
    // Ends a life without destroying the object, as for reuse from a pool: the plain Ref still
    // holds.
    pooled.EndLife();
    EXPECT_FALSE(once);
    EXPECT_TRUE(always);
    // Made after the end, it belongs to the new life and is valid.
    EXPECT_TRUE(LifeRef<Diarist>(always));
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPlacement)
{
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    SceneObject& parent = Spawn(R"({"position": [10, 0], "angle": 90, "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [10, 4], "children": [{"position": [1, 0]}]})");

    child.SetParent(parent);
    // The child is 4 above the parent. Turned back by 90 degrees that is (4, 0), and halved for
    // the scale of 2 it is (2, 0). Its angle becomes 0 - 90, given as 270.
    EXPECT_PRED2(near, child.LocalPosition(), Vec3(2, 0, 0));
    EXPECT_PRED2(near, child.Child(0).Position(), Vec3(11, 4, 0));
    EXPECT_NEAR(child.LocalAngle(), 270, 1e-3);

    parent.Translate({0, 0, 5});
    EXPECT_PRED2(near, child.Child(0).Position(), Vec3(11, 4, 5));
    child.SetParent(nullptr, Keep::Local);
    // Keeping the local values, the child moves in the world: its (2, 0, 0) now counts from the
    // origin.
    EXPECT_PRED2(near, child.Position(), Vec3(2, 0, 0));
    // An object cannot go below its own child, which would close a loop in the tree.
    EXPECT_THROW(child.SetParent(child.Child(0)), std::logic_error);

    child.SetEuler({30, 200, 50});
    EXPECT_PRED2(near, child.Euler(), Vec3(30, 200, 50));
    child.SetEuler({90, 0, 90}); // about z first: right goes up, and then away
    EXPECT_PRED2(near, child.Right(), kForward);
}

} // namespace
} // namespace Engine
