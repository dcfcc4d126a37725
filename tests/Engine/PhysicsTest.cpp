/*
 * Runs the physics through the engine's own components and checks contacts, motion, queries and
 * the refusal of bad content. The fixture's helpers build objects with a collider, a Listener
 * writes down what its object is told, and StepAndTake() runs frames and returns what was heard
 * since the last take. Contacts are reported during a step, whereas queries answer for the scene
 * as it stands, even between steps. Most expectations rest on the default shapes, a circle of
 * radius 0.5 and a box of side 1, and on 60 steps making one second.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Random.h"
#include "Support/Stage.h"

#include <fmt/core.h>

using namespace Engine;
using namespace testing;

namespace {

/// Writes down the beginnings and ends of its object's contacts.
class Listener final : public Component {
public:
    // Empties the list as it returns it, so each event is seen by one check only. The stay
    // counters are not reset.
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    std::function<void(Collider&)> onEnter = [](Collider&) {};
    int triggerStays = 0, collisionStays = 0;

private:
    void TriggerEntered(Collider& other) override { Enter("enter ", other); }
    void TriggerStayed(Collider&) override { ++triggerStays; }
    void TriggerExited(Collider& other) override { m_Heard.push_back("exit " + other.Object().Name()); }
    void CollisionEntered(Collider& other) override { Enter("hit ", other); }
    void CollisionStayed(Collider&) override { ++collisionStays; }
    void CollisionExited(Collider& other) override { m_Heard.push_back("part " + other.Object().Name()); }

    // The event is written down before the callback runs, so it is kept even if the callback
    // throws.
    void Enter(const std::string& verb, Collider& other)
    {
        m_Heard.push_back(verb + other.Object().Name());
        onEnter(other);
    }

    std::vector<std::string> m_Heard;
};

class PhysicsTest : public Testing::Stage {
protected:
    template <class Shape = CircleCollider>
    static SceneObject& Solid(std::string name, Vec2 position, int layer = 0)
    {
        SceneObject& object = CreateObject(std::move(name));
        object.SetPosition({position, 0});
        object.SetLayer(layer);
        object.Add<Shape>();
        return object;
    }

    template <class Shape = CircleCollider>
    static SceneObject& Trigger(std::string name, Vec2 position, int layer = 0)
    {
        SceneObject& object = Solid<Shape>(std::move(name), position, layer);
        object.Get<Collider>().SetTrigger(true);
        return object;
    }

    /// Its top is at y = 0.
    static SceneObject& Floor(float thickness = 1)
    {
        // Half the thickness below zero: a floor of 1 has its center at y = -0.5.
        SceneObject& floor = Solid<BoxCollider>("Floor", {0, -thickness / 2});
        floor.Get<BoxCollider>().SetSize(Vec2(40, thickness));
        return floor;
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders)
    {
        std::vector<std::string> names;
        for (const Collider* collider : colliders)
            names.push_back(collider->Object().Name());
        return names;
    }

    std::vector<std::string> StepAndTake(Listener& listener, int frames = 1)
    {
        Step(frames);
        return listener.Take();
    }
};

TEST_F(PhysicsTest, CollidersWithoutBodiesMeetInTheStepAfterTheirMoveAndAreNeverPushed)
{
    const struct {
        bool firstIsTrigger, secondIsTrigger;
        const char *begins, *ends;
    } cases[] = {{true, true, "enter B", "exit B"},
                 {false, true, "enter B", "exit B"},
                 {true, false, "enter B", "exit B"},
                 {false, false, "hit B", "part B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("triggers: {}, {}", c.firstIsTrigger, c.secondIsTrigger));
        SceneObject& a = Solid<BoxCollider>("A", {0, 0});
        SceneObject& b = Solid<BoxCollider>("B", {5, 0});
        a.Get<Collider>().SetTrigger(c.firstIsTrigger);
        b.Get<Collider>().SetTrigger(c.secondIsTrigger);
        Listener& listener = a.Add<Listener>();
        EXPECT_THAT(StepAndTake(listener, 60), IsEmpty()); // long enough for both to fall asleep

        // The boxes now overlap by 0.3. The z of 3 must not matter, as contacts are found in the
        // plane.
        b.SetPosition({0.7f, 0, 3});
        EXPECT_THAT(StepAndTake(listener), ElementsAre(c.begins));
        EXPECT_THAT(StepAndTake(listener, 59), IsEmpty());
        // The step that reports the beginning counts as a stay as well: 1 + 59 = 60.
        EXPECT_EQ(c.firstIsTrigger || c.secondIsTrigger ? listener.triggerStays : listener.collisionStays, 60);
        // The ray meets A's left side at x = -0.5, so the overlap has not pushed A away.
        EXPECT_EQ(Physics::Raycast({-5, 0}, {1, 0})->distance, 4.5f);

        // With 1.1 between the centers there is a gap of 0.1. The step that reports the end adds
        // no stay.
        b.SetPosition({1.1f, 0, 0});
        EXPECT_THAT(StepAndTake(listener), ElementsAre(c.ends));
        EXPECT_EQ(listener.triggerStays + listener.collisionStays, 60);
        Destroy(a);
        Destroy(b);
        Step();
        EXPECT_EQ(runtime.Stats().bodies, 0u);
    }
}

TEST_F(PhysicsTest, RescalingKeepsAContactUntilTheShapesPart)
{
    Listener& listener = Trigger("Probe", {1, 0}).Add<Listener>();
    SceneObject& parent = CreateObject("Parent");
    Trigger("Circle", {0, 0}).SetParent(parent);
    Trigger<BoxCollider>("Box", {0, 0}).SetParent(parent);
    // At scale zero the shapes have no extent and touch nothing.
    parent.SetLocalScale(0);
    EXPECT_THAT(StepAndTake(listener), IsEmpty());

    for (int frame = 0; frame < 30; ++frame) {
        const float scale = 1.5f + 0.1f * static_cast<float>(frame);
        // The scale grows from 1.5 to 4.4 and x is mirrored on every other frame. Even the
        // smallest circle reaches x = 0.75, past the probe's edge at 0.5, so the overlap never
        // breaks and each shape may be reported only once.
        parent.SetLocalScale({frame % 2 ? scale : -scale, scale, 1});
        Step();
    }
    EXPECT_THAT(listener.Take(), UnorderedElementsAre("enter Circle", "enter Box"));

    // The shapes shrink to nothing right inside the probe, so the contacts end because of the
    // scale and not the distance.
    parent.SetPosition({1, 0, 0});
    parent.SetLocalScale(0);
    EXPECT_THAT(StepAndTake(listener), UnorderedElementsAre("exit Circle", "exit Box"));
    EXPECT_THAT(Names(Physics::OverlapCircle({1, 0}, 1)), ElementsAre("Probe"));
    parent.SetLocalScale(1);
    EXPECT_THAT(StepAndTake(listener), UnorderedElementsAre("enter Circle", "enter Box"));
}

TEST_F(PhysicsTest, ABulletThatIsSpentOnOneTargetMissesTheOthers)
{
    // Four ways to use up a bullet from within its own callback. The last leaves it active again,
    // yet the second target must still not be reported in that step.
    const std::function<void(SceneObject&)> spendings[] = {
        [](SceneObject& bullet) { bullet.SetActive(false); },
        [](SceneObject& bullet) { bullet.EndLife(); },
        [](SceneObject& bullet) { bullet.Get<Collider>().SetEnabled(false); },
        [](SceneObject& bullet) {
            bullet.SetActive(false);
            bullet.SetActive(true);
        },
    };
    // Both targets are 0.6 from the bullet and overlap it, but at 1.2 from each other they do not
    // meet.
    Trigger("Left", {-0.6f, 0});
    Trigger("Right", {0.6f, 0});
    for (const auto& spend : spendings) {
        SceneObject& bullet = Trigger("Bullet", {0, 0});
        Listener& listener = bullet.Add<Listener>();
        listener.onEnter = [&](Collider&) {
            spend(bullet);
            // A query takes in pending changes at once, here while the step is still handing out
            // contacts.
            Physics::OverlapCircle({0, 0}, 2);
        };
        EXPECT_THAT(StepAndTake(listener), SizeIs(1));
        EXPECT_EQ(listener.triggerStays, 0);
        // The next bullet starts at the same place and would otherwise meet this one.
        bullet.SetActive(false);
    }
}

TEST_F(PhysicsTest, AnObjectThatIsReusedBetweenStepsStartsWithFreshContacts)
{
    Listener& listener = Trigger("Target", {0, 0}).Add<Listener>();
    SceneObject& bullet = Trigger("Bullet", {0, 0});
    EXPECT_THAT(StepAndTake(listener), ElementsAre("enter Bullet"));

    // Off and on again between two steps counts as a new object: the target hears a second
    // beginning and no end for the first.
    bullet.SetActive(false);
    bullet.SetActive(true);
    EXPECT_THAT(StepAndTake(listener), ElementsAre("enter Bullet"));
    bullet.EndLife();
    EXPECT_THAT(StepAndTake(listener), ElementsAre("enter Bullet"));
    Destroy(bullet);
    // A destroyed object leaves without an exit being reported.
    EXPECT_THAT(StepAndTake(listener, 3), IsEmpty());
}

TEST_F(PhysicsTest, ContactsReachTheNearestBodyAndSurviveAThrowingListener)
{
    // Wing and Tip are 0.9 apart and overlap, but they share the ship's body and so do not report
    // each other.
    SceneObject& ship = Spawn(R"({"name": "Ship", "components": [{"type": "Body", "kinematic": true}], "children": [
        {"name": "Wing", "position": [2, 0], "components": [{"type": "CircleCollider", "trigger": true}]},
        {"name": "Tip", "position": [2, -0.9], "components": [{"type": "CircleCollider", "trigger": true}]}]})");
    SceneObject& wing = ship.Child("Wing");
    // The wing's listener throws while the same contact is also due at the ship, which has to hear
    // of it all the same.
    wing.Add<Listener>().onEnter = [](Collider&) { throw std::runtime_error("ouch"); };
    Listener& ofShip = ship.Add<Listener>();
    Listener& disabled = ship.Add<Listener>();
    disabled.SetEnabled(false);
    Trigger("Rock", {-0.5f, 2});
    EXPECT_THAT(StepAndTake(ofShip), IsEmpty());

    // Turned by 90 degrees, the wing goes from (2, 0) to (0, 2), half a unit from the rock. The
    // tip lands at (0.9, 2), 1.4 away and out of reach.
    ship.SetAngle(90);
    EXPECT_THAT(StepAndTake(ofShip), ElementsAre("enter Rock"));
    EXPECT_THAT(Testing::TakeErrors(), ElementsAre("Ship/Wing: ouch"));
    EXPECT_THAT(disabled.Take(), IsEmpty());

    // Silenced first, since its callback would throw again when it meets the tip.
    wing.Get<Listener>().SetEnabled(false);
    wing.SetParent(nullptr);
    EXPECT_THAT(StepAndTake(ofShip), ElementsAre("enter Wing")); // it is now a stranger to the tip
}

TEST_F(PhysicsTest, SettingsKeepLayersApartAndLeaveWithTheirObject)
{
    // Pairs in the ignore list keep two layers apart; [8, 8] does so for objects within a single
    // layer.
    SceneObject& settings =
        Spawn(R"({"components": [{"type": "PhysicsSettings", "gravity": [2, 0], "ignore": [[31, 8], [8, 8]]}]})");
    Listener& listener = Trigger("Bullet", {0, 0}, 8).Add<Listener>();
    Trigger("Twin", {0, 0}, 8);
    SceneObject& other = Trigger("Other", {0, 0}, 31);
    // A body without a collider, there to show the gravity: 2 units per second gained in one
    // second.
    Body& body = CreateObject("Stone").Add<Body>();
    EXPECT_THAT(StepAndTake(listener, 60), IsEmpty());
    EXPECT_NEAR(body.Velocity().x, 2, 1e-3);

    other.SetLayer(5);
    // Changing the layer in the middle of a contact neither ends nor repeats it, as long as 13 and
    // 8 may meet.
    listener.onEnter = [](Collider& collider) { collider.Object().SetLayer(13); };
    EXPECT_THAT(StepAndTake(listener), ElementsAre("enter Other"));
    EXPECT_THAT(StepAndTake(listener, 5), IsEmpty());
    settings.Get<PhysicsSettings>().SetLayersMeet(13, 8, false);
    EXPECT_THAT(StepAndTake(listener), ElementsAre("exit Other"));

    // Without the settings object the ignored pairs meet again and gravity is back at 9.81
    // downwards.
    settings.SetActive(false);
    EXPECT_THAT(StepAndTake(listener, 60), UnorderedElementsAre("enter Twin", "enter Other"));
    EXPECT_NEAR(body.Velocity().y, -9.81, 1e-3);
}

TEST_F(PhysicsTest, ABodyHangsUnseenUntilItIsSimulatedAndThenComesToRestOnTheFloor)
{
    SceneObject& floor = Floor();
    // The canvas puts 100 pixels to a unit and has its origin at y = 1, so the fruit hangs at 1 +
    // 400 * 0.01 = 5. Its radius is 40 * 2 * 0.01 = 0.8.
    SceneObject& canvas = Spawn(R"({"position": [0, 1, 90], "scale": 0.01, "children": [
        {"name": "Fruit", "scale": 2, "rect": {"position": [0, 400]},
         "components": [{"type": "CircleCollider", "radius": 40}, {"type": "Body", "simulated": false}]}]})");
    SceneObject& fruit = canvas.Child("Fruit");
    Listener& listener = fruit.Add<Listener>();
    Step(30);
    EXPECT_FLOAT_EQ(fruit.Position().y, 5);
    // A body that is not simulated is hidden from queries too, and appears in them as soon as it
    // is switched on, without a step.
    EXPECT_EQ(Physics::OverlapPoint({0, 5}), nullptr);

    fruit.Get<Body>().SetSimulated(true);
    EXPECT_NE(Physics::OverlapPoint({0, 5}), nullptr);
    EXPECT_THAT(StepAndTake(listener, 180), ElementsAre("hit Floor"));
    // At rest the center is 0.8 above the floor, which in the canvas is (0.8 - 1) / 0.01 = -20.
    EXPECT_NEAR(fruit.Rect().AnchoredPosition().y, -20, 2);
    EXPECT_FLOAT_EQ(fruit.Position().z, 90);
    // Exactly zero, not merely small: the body has come to a full stop.
    EXPECT_EQ(fruit.Get<Body>().Velocity(), Vec2(0));

    // The radius grows to 1.2 while the fruit lies on the floor. It has to be lifted by 0.4
    // without a second hit.
    fruit.SetLocalScale(3);
    EXPECT_THAT(StepAndTake(listener, 120), IsEmpty());
    EXPECT_NEAR(fruit.Position().y, 1.2, 0.02);

    // Taking the floor away must wake the resting body. It falls almost 5 units in a second, from
    // 1.2 to below -3.
    floor.SetActive(false);
    Step(60);
    EXPECT_LT(fruit.Position().y, -3);
}

TEST_F(PhysicsTest, APileSettlesInsideItsContainer)
{
    Floor();
    // Walls of width 1 at 3.5 leave their inner faces at -3 and 3, and they stand from y = 0 to
    // 60, above the highest fruit at 50.3.
    for (const float side : {-1.0f, 1.0f})
        Solid<BoxCollider>("Wall", {side * 3.5f, 30}).SetLocalScale({1, 60, 1});
    std::vector<Body*> pile;
    for (int i = 0; i < 30; ++i) {
        // Diameters stay below 1.6 and the fruits start 1.7 apart in height, so none overlap at
        // first.
        SceneObject& fruit = Solid("Fruit", {Random::Float(-2.0f, 2.0f), 1 + 1.7f * static_cast<float>(i)});
        fruit.SetLocalScale(Random::Float(0.6f, 1.6f));
        pile.push_back(&fruit.Add<Body>());
        pile.back()->SetAngularDamping(1);
    }
    StepSeconds(20);
    for (const Body* body : pile) {
        const SceneObject& fruit = body->Object();
        // The 0.03 allows for the slight overlap that resting contacts keep.
        const float radius = fruit.Scale().x / 2 - 0.03f;
        EXPECT_GT(fruit.Position().y, radius);
        EXPECT_LT(std::abs(fruit.Position().x), 3 - radius);
        EXPECT_LT(glm::length(body->Velocity()), 0.05f);
        // A circle of that reduced radius finds the fruit itself and no neighbour, floor or wall.
        EXPECT_THAT(Physics::OverlapCircle(fruit.Position(), radius), SizeIs(1));
    }
}

TEST_F(PhysicsTest, MassDecidesACollisionAndAKinematicBodyIsNotDeflected)
{
    // Without bounce both move on at mass * 4 / (mass + 1): 2 for mass 1, 3 for mass 3. A
    // kinematic striker keeps its 4 and imposes it on the other.
    const struct {
        float mass;
        bool kinematic;
        float speedAfter;
    } cases[] = {{1, false, 2}, {3, false, 3}, {1, true, 4}};
    CreateObject("Settings").Add<PhysicsSettings>().SetGravity({0, 0});
    float y = 0;
    for (const auto& c : cases) {
        // Each pair gets a row of its own, clear of the earlier ones.
        y += 5;
        Body& striker = Solid("Striker", {0, y}).Add<Body>();
        Body& struck = Solid("Struck", {2, y}).Add<Body>();
        striker.SetMass(c.mass);
        striker.SetKinematic(c.kinematic);
        striker.SetVelocity({4, 0});
        Step(60);
        EXPECT_NEAR(striker.Velocity().x, c.speedAfter, 0.01);
        EXPECT_NEAR(struck.Velocity().x, c.speedAfter, 0.01);
    }
}

TEST_F(PhysicsTest, ABodyIsSteeredByVelocityGravityScaleAndItsTransform)
{
    SceneObject& bird = Solid("Bird", {0, 0});
    Body& body = bird.Add<Body>();
    body.SetGravityScale(0);
    body.SetAngularDamping(0);
    body.SetVelocity({4, 0});
    body.SetAngularVelocity(90);
    Step(60);
    EXPECT_NEAR(glm::distance(bird.Position(), Vec3(4, 0, 0)), 0, 1e-3);
    EXPECT_NEAR(bird.Angle(), 90, 0.01);

    // Stops the spin of 90 degrees per second that is still running, so the angle set below holds.
    body.SetFixedRotation(true);
    body.SetGravityScale(1);
    // Moving the object carries the body along but keeps its velocity: it covers another 4 units
    // in x, while falling about 5 from a height of 10.
    bird.SetPosition({0, 10, 0});
    bird.SetAngle(30);
    Step(60);
    EXPECT_NEAR(glm::distance(bird.Position(), Vec3(4, 5, 0)), 0, 0.05);
    EXPECT_NEAR(bird.Angle(), 30, 0.01);
}

TEST_F(PhysicsTest, AFastBodyBouncesOffAThinWall)
{
    Floor(0.05f).Get<Collider>().SetBounce(0.5f);
    Body& body = Solid("Ball", {0, 4.1f}).Add<Body>();
    body.Object().SetLocalScale(0.2f);
    body.SetGravityScale(0);
    // That is 1.5 units per step against a wall of 0.05. Checked only at the end of each step, the
    // ball would go from y = 1.1 to -0.4 and pass through.
    body.SetVelocity({0, -90});
    Step(10);
    EXPECT_NEAR(body.Velocity().y, 45, 0.1);
}

TEST_F(PhysicsTest, QueriesSeeThePresentSceneByLayerInAFixedOrder)
{
    const LayerMask mask = LayerMask::Of(9, 31);
    SceneObject& far = Trigger("Far", {0, 6}, 9);
    SceneObject& near = Solid<BoxCollider>("Near", {0, 3}, 31);
    Trigger("Hidden", {0, 1}, 2);
    // The far circle begins at y = 5.5, so 5.6 reaches it and 5.4 does not. Near is closer but
    // comes second, so overlaps are not sorted by distance.
    EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 5.6f, mask)), ElementsAre("Far", "Near"));
    EXPECT_THAT(Names(Physics::OverlapCircle({0, 0}, 5.4f, mask)), ElementsAre("Near"));
    // The point is 0.85 from the center, more than 0.5 + 0.3. A test against the circle's bounding
    // box would wrongly report it.
    EXPECT_THAT(Physics::OverlapCircle({0.6f, 6.6f}, 0.3f), IsEmpty());

    // The direction need not have length 1; the reach of 15 is in units. Unlike overlaps, these
    // hits come nearest first.
    const std::vector<RayHit> hits = Physics::RaycastAll({0, 0}, {0, 7}, 15, mask);
    ASSERT_THAT(hits, SizeIs(2));
    EXPECT_EQ(&hits[0].collider->Object(), &near);
    EXPECT_EQ(hits[0].normal, Vec2(0, -1));
    EXPECT_NEAR(hits[1].point.y, 5.5, 1e-4);
    // The box begins at y = 2.5, just beyond the reach of 2.4.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 1}, 2.4f, mask));
    EXPECT_NEAR(Physics::Raycast({0, 4}, {0, 1})->distance, 1.5, 1e-4);
    // A ray that starts inside a shape hits it at distance zero.
    EXPECT_EQ(Physics::Raycast({0, 3}, {0, 1})->distance, 0);

    Step();
    // From here on no step is run, so each query has to pick up the move, the new layer and the
    // deactivation by itself.
    far.SetPosition({20, 0, 0});
    EXPECT_EQ(Physics::OverlapPoint({0, 6}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({20, 0}, mask), far.Find<Collider>());
    far.SetLayer(1);
    near.SetActive(false);
    EXPECT_THAT(Physics::OverlapCircle({0, 0}, 50, mask), IsEmpty());
}

TEST_F(PhysicsTest, ShapesFollowRectanglesTurnsAndMirrors)
{
    // The box takes its size from the rectangle, 2 by 1 units, with the pivot in its lower left
    // corner at the origin.
    SceneObject& cell = Spawn(R"({"scale": 0.01, "rect": {"size": [200, 100], "pivot": [0, 0]},
                                  "components": [{"type": "BoxCollider"}]})");
    EXPECT_TRUE(Physics::OverlapPoint({1.9f, 0.9f}));
    EXPECT_FALSE(Physics::OverlapPoint({-0.1f, 0.5f}));
    cell.Rect().SetSize({100, 100});
    EXPECT_FALSE(Physics::OverlapPoint({1.9f, 0.9f}));
    // Turned about that corner, the square now lies between x = -1 and 0.
    cell.SetAngle(90);
    EXPECT_TRUE(Physics::OverlapPoint({-0.9f, 0.9f}));
    cell.SetActive(false);

    // With the offset, the corners are (1, 0), (1, 2) and (3, 0). At height 1 the wedge covers x
    // from 1 to 2, so 1.5 is in and 2.5 is out.
    SceneObject& wedge =
        Spawn(R"({"components": [{"type": "PolygonCollider", "offset": [1, 0], "points": [[0, 0], [0, 2], [2, 0]]}]})");
    EXPECT_TRUE(Physics::OverlapPoint({1.5f, 1}));
    EXPECT_FALSE(Physics::OverlapPoint({2.5f, 1}));
    // Mirroring flips the offset along with the points, and it also reverses the order in which
    // the points go round.
    wedge.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Physics::OverlapPoint({-1.5f, 1}));
    EXPECT_FALSE(Physics::OverlapPoint({1.5f, 1}));
}

TEST_F(PhysicsTest, PickFindsTheNearestBoxOnATiltedRay)
{
    // Scaled flat in z, but still to be hit through its face.
    SceneObject& back = Spawn(R"({"layer": 13, "position": [0, 10, 10], "scale": [2, 2, 0],
                                  "components": [{"type": "PickBox"}]})");
    // Turned by 90 degrees, its length of 6 lies along x. Only so does it reach the ray at x =
    // 0.9; unturned it would end at 0.5.
    SceneObject& front = Spawn(R"({"position": [0, 5, 5], "angle": 90,
                                   "components": [{"type": "PickBox", "size": [1, 6, 1]}]})");
    const Ray ray{{0.9f, 0, 0}, {0, 3, 3}};
    EXPECT_EQ(Physics::Pick(ray)->object, &front);
    EXPECT_EQ(Physics::Pick(ray, 30, LayerMask::Of(13))->object, &back);
    EXPECT_NEAR(Physics::Pick(ray, 30, LayerMask::Of(13))->point.z, 10, 1e-4);
    // The front box is entered at y = z = 4.5, which is about 6.4 along the ray although the
    // direction is longer than 1.
    EXPECT_FALSE(Physics::Pick(ray, 6));
    EXPECT_FALSE(Physics::Pick({ray.origin, -ray.direction}));
    // The turned box ends at x = 3, just short of this ray.
    EXPECT_FALSE(Physics::Pick({{3.1f, 0, 0}, ray.direction}));

    front.SetActive(false);
    // A box without any extent is not hit, even by a ray through its center.
    back.SetLocalScale(0);
    EXPECT_FALSE(Physics::Pick({{0, 10, 0}, kForward}));
}

TEST_F(PhysicsTest, BadShapesAndLayersInContentAreRefused)
{
    // In turn: too few points, points on one line, a dent at (1, 1), and a layer beyond 31.
    for (const std::string component : {
             R"("PolygonCollider", "points": [[0, 0], [1, 1]])",
             R"("PolygonCollider", "points": [[0, 0], [1, 1], [2, 2]])",
             R"("PolygonCollider", "points": [[0, 0], [4, 0], [1, 1], [0, 4]])",
             R"("PhysicsSettings", "ignore": [[0, 32]])",
         }) {
        EXPECT_ANY_THROW(Spawn(R"({"components": [{"type": )" + component + "}]}")) << component;
    }
}

TEST_F(PhysicsTest, NoNumberOrSwitchBringsTheSimulationDown)
{
    // Values that break careless arithmetic: not a number, infinities, zero, and sizes whose
    // squares overflow or vanish in a float.
    const float numbers[] = {NAN, INFINITY, -INFINITY, 0, 1e-30f, 1e-3f, 0.01f, -1, 1, 2, 0.5f, 3, 9e5f, 1e30f};
    // The upper bound of Random::Int is exclusive, so the size itself is never used as an index.
    const auto any = [&] { return numbers[Random::Int(0, static_cast<int>(std::size(numbers)))]; };
    // True two times out of three, so that objects are mostly active, simulated and solid, and
    // keep meeting.
    const auto flip = [] { return Random::Int(0, 3) > 0; };
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(i % 2 ? &Solid("Circle", {0, 0}) : &Solid<BoxCollider>("Box", {0, 0}));
        objects.back()->Add<Body>();
        objects.back()->Add<PolygonCollider>().SetEnabled(i % 3 == 0);
        // Objects 3, 7 and 11 become children of the ones before them, so a bad scale or place is
        // also passed down.
        if (i % 4 == 3)
            objects.back()->SetParent(objects[i - 1]);
    }
    const std::function<void(SceneObject&)> abuses[] = {
        [&](SceneObject& o) {
            o.SetLocalPosition({any(), any(), 0});
        },
        [&](SceneObject& o) {
            o.SetLocalScale({any(), any(), 1});
        },
        [&](SceneObject& o) { o.SetLocalAngle(any()); },
        [&](SceneObject& o) { o.SetActive(flip()); },
        [&](SceneObject& o) {
            o.Get<Collider>().SetOffset({any(), any()});
        },
        [&](SceneObject& o) { o.Get<Collider>().SetFriction(any()); },
        [&](SceneObject& o) { o.Get<Collider>().SetBounce(any()); },
        [&](SceneObject& o) { o.Get<Collider>().SetTrigger(!flip()); },
        [&](SceneObject& o) { o.Get<Body>().SetEnabled(flip()); },
        [&](SceneObject& o) { o.Get<Body>().SetSimulated(flip()); },
        [&](SceneObject& o) { o.Get<Body>().SetKinematic(!flip()); },
        [&](SceneObject& o) { o.Get<Body>().SetMass(any()); },
        [&](SceneObject& o) { o.Get<Body>().SetDamping(any()); },
        [&](SceneObject& o) { o.Get<Body>().SetGravityScale(any()); },
        [&](SceneObject& o) {
            o.Get<Body>().SetVelocity({any(), any()});
        },
        [&](SceneObject& o) { o.Get<Body>().SetAngularVelocity(any()); },
        [&](SceneObject&) {
            Physics::OverlapCircle({any(), any()}, any());
        },
        [&](SceneObject&) {
            Physics::RaycastAll({any(), any()}, {any(), any()}, any());
        },
    };
    // One random abuse per step on one random object. Nothing is put right in between, so bad
    // states pile up and combine.
    for (int frame = 0; frame < 20000; ++frame) {
        abuses[Random::Int(0, static_cast<int>(std::size(abuses)))](*objects[Random::Int(0, 12)]);
        Step();
    }

    // The world still works afterwards.
    for (SceneObject* object : objects)
        object->SetActive(false);
    // The ball needs about 0.55 seconds for the 1.5 units down to its radius of 0.5. Coming to
    // rest there shows that no bad number has spread into the world.
    Floor();
    SceneObject& ball = Solid("Ball", {0, 2});
    ball.Add<Body>();
    Step(120);
    EXPECT_NEAR(ball.Position().y, 0.5, 0.02);
}

} // namespace
