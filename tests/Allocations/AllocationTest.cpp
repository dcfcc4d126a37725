/*
 * Checks that frames in which nothing is created make no heap allocation. A counter hooked into
 * `malloc` is read before and after a run of frames. The scene is first run once to warm up, then
 * measured, and its own counters must show that it stayed busy meanwhile.
 */
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Tween/Tween.h"
#include "Support/Stage.h"

// This is a program of its own because it listens to the whole heap: to malloc, which Box2D uses, as well as to new.
namespace {

// One counter for each thread, so allocations on other threads do not disturb the measurement.
thread_local size_t allocations = 0;

} // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer brings its own `malloc`, which must stay in place, so its hook does the counting.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++allocations;
}

#else

// The allocator under glibc's internal name. Calling `malloc` from the replacement below would
// recurse.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

#endif

using namespace Engine;

namespace {

/// Uses every hook of a frame and every kind of wait.
class Busy final : public Component {
public:
    int rounds = 0, entries = 0, stays = 0;

private:
    void Started() override { StartRoutine(Wait()); }
    void PhysicsTick() override { Physics::Raycast({-5, 0}, {1, 0}); }
    void Tick() override { Object().Turn(Time::Delta()); }
    void LateTick() override { Physics::OverlapPoint({0, 0}); }
    void TriggerEntered(Collider&) override { ++entries; }
    void TriggerStayed(Collider&) override { ++stays; }
    void CollisionStayed(Collider&) override { ++stays; }

    Routine Wait()
    {
        // A round counts only after all three waits have ended, so a rising `rounds` shows that
        // each of them works.
        for (;; ++rounds) {
            co_await Seconds(0.1);
            co_await Frames(2);
            co_await Until([] { return Time::Frame() % 5 == 0; });
        }
    }
};

template <class Action>
size_t AllocationsOf(Action action)
{
    const size_t before = allocations;
    action();
    return allocations - before;
}

using Allocations = Testing::Stage;

TEST_F(Allocations, AFrameThatCreatesNothingAllocatesNothing)
{
    SceneObject& scene = Spawn(R"({"children": [
        {"name": "Floor", "position": [0, -1], "components": [{"type": "BoxCollider", "size": [40, 1]}]},
        {"name": "Ball", "components": [{"type": "CircleCollider"}, {"type": "Body"}]},
        {"name": "Zone", "components": [{"type": "BoxCollider", "trigger": true}]},
        {"name": "Bullet", "position": [0, 5], "components": [{"type": "CircleCollider", "trigger": true}]}]})");
    const Busy& ball = scene.Child("Ball").Add<Busy>();
    const Busy& zone = scene.Child("Zone").Add<Busy>();
    Scale(scene.Child("Zone"), 2, 0.25f).Loops(Tween::kEndless, Loop::PingPong).OnUpdate([] {});
    SceneObject& bullet = scene.Child("Bullet");
    // The bullet goes back and forth without end, so it keeps entering the zone during the
    // measured frames.
    Sequence(bullet).Append(MoveY(bullet, 0, 0.25f)).Append(MoveY(bullet, 5, 0.25f)).Loops(Tween::kEndless);
    // This run proves that the counter works, and it lets whatever is allocated on first use be
    // allocated before the measurement.
    ASSERT_GT(AllocationsOf([&] { Step(120); }), 0u) << "the heap is not being heard";

    const int rounds = zone.rounds, entries = zone.entries, stays = ball.stays;
    EXPECT_EQ(AllocationsOf([&] { Step(120); }), 0u);
    // Without these three, a scene that had stopped would pass as well.
    EXPECT_GT(zone.rounds, rounds);
    EXPECT_GT(zone.entries, entries);
    EXPECT_GT(ball.stays, stays);
}

} // namespace
