/*
 * Compares the engine's trigger events with bare Box2D sensors on the same swarm of small circles.
 * Each variant counts the contacts that begin, and equal counts show that both did the same work.
 * The counters also run during the warm-up frames of `Measure`, so they cover 310 frames, not just
 * the 300 timed ones.
 */
#include "Engine/Physics/Collider.h"
#include "Swarm.h"

#include <box2d/box2d.h>

using namespace Engine;

namespace Bench {
namespace {

constexpr float kRadius = 6 * kPixel;
/// Box2D's tree changes as the swarm mixes, so the twins must run the very same frames.
constexpr int kFrames = 300;

class EntryCounter final : public Component {
public:
    int entries = 0;

private:
    void TriggerEntered(Collider&) override { ++entries; }
};

// Box2D reports a beginning contact once for the pair, so nothing is halved here, unlike in
// `Triggers`.
struct ContactCounter final : b2ContactListener {
    void BeginContact(b2Contact*) override { ++contacts; }
    int contacts = 0;
};

void Triggers(benchmark::State& state)
{
    Runtime runtime;
    const std::vector<SceneObject*> objects = SpawnMotes(state);
    for (SceneObject* object : objects) {
        CircleCollider& collider = object->Add<CircleCollider>();
        collider.SetRadius(kRadius);
        collider.SetTrigger(true);
        object->Add<EntryCounter>();
    }
    Measure(state, [&] { runtime.Frame(kFrame); });

    for (const SceneObject* object : objects)
        state.counters["contacts"] += object->Get<EntryCounter>().entries / 2.0; // both parties count it
}

void BareTriggers(benchmark::State& state)
{
    ContactCounter counter;
    b2World world({0, 0});
    world.SetContactListener(&counter);

    b2CircleShape circle;
    circle.m_radius = kRadius;
    b2FixtureDef sensor;
    sensor.shape = &circle;
    sensor.isSensor = true;
    b2BodyDef definition;
    // Box2D makes contacts only where at least one of the two bodies is dynamic.
    definition.type = b2_dynamicBody;
    // Box2D does not update a contact while both of its bodies sleep.
    definition.allowSleep = false;

    std::vector<Mote> motes = MakeMotes(state);
    std::vector<b2Body*> bodies;
    for (const Mote& mote : motes) {
        definition.position = {mote.position.x, mote.position.y};
        // Box2D copies the definitions and the shape, so one of each serves all the bodies.
        bodies.push_back(world.CreateBody(&definition));
        bodies.back()->CreateFixture(&sensor);
    }
    Measure(state, [&] {
        // With a time step of 0 the world finds contacts but moves nothing. It sees the positions
        // set in the frame before, because the motes fly only afterwards.
        world.Step(0, 8, 3); // as the engine does where no body has to be moved
        for (size_t i = 0; i < motes.size(); ++i) {
            Fly(motes[i].position, motes[i].velocity, kFrame);
            bodies[i]->SetTransform({motes[i].position.x, motes[i].position.y}, 0);
        }
    });
    state.counters["contacts"] = counter.contacts;
}

BENCHMARK(Triggers)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareTriggers)->Arg(2000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
