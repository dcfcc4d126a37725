/*
 * Runs particle systems through fixed frames and checks how many particles live and where they are
 * drawn. SpawnWith() builds a system from JSON fields, the stage's frames advance it, and Draw()
 * has it paint into a Sketch, which keeps the quads as marks instead of showing them. The first
 * frame after a spawn only starts a system's clock: particles born in it have age zero, so the
 * tests run one frame more than the time they mean.
 */
#include "Engine/Drawing/ParticleSystem.h"

#include "Engine/Drawing/Painter.h"
#include "Support/Stage.h"

namespace Engine {
namespace {

/// Notes what is drawn.
struct Sketch final : Painter {
    struct Mark {
        Vec3 center, across, along;
        Color color;
    };

    // Expects at least four corners in order around the quad. For (0,0), (2,0), (2,2), (0,2) the
    // center is (1,1), across is (2,0) and along is (0,2).
    void Polygon(const Sprite*, std::span<const Vertex> corners) override
    {
        const Vec3 first = corners[0].position;
        marks.push_back({(first + corners[2].position) / 2.0f, corners[1].position - first, corners[3].position - first,
                         corners[0].color});
    }
    void SetColor(Color) override {}
    void UseWorldSpace() override { inWorld = true; }
    Facing ViewerAxes() const override { return facing; }
    float PixelsPerUnit() const override { return 1; }

    Facing facing{kRight, kUp, kForward};
    std::vector<Mark> marks;
    bool inWorld = false;
};

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

class Particles : public Testing::Stage {
public:
    // The fields follow a comma in the JSON, so there must be at least one.
    ParticleSystem& SpawnWith(const std::string& fields)
    {
        return Spawn(R"({"name": "Effect", "components": [{"type": "ParticleSystem", )" + fields + "}]}")
            .Get<ParticleSystem>();
    }
    // The result refers to the shared sketch and is overwritten by the next call.
    const std::vector<Sketch::Mark>& Draw(ParticleSystem& system)
    {
        sketch.marks.clear();
        system.Draw(sketch);
        return sketch.marks;
    }

    Sketch sketch;
};

TEST_F(Particles, ComeInBurstsAndAtARate)
{
    // A cycle lasts one second here. Looping bursts of 5 come at 0, 1 and 2 seconds, which makes
    // 15; the timed pair gives 1 + 10 + 1 + 10 + 1 = 23. Prewarming fills a whole lifetime, 3 *
    // 10.1 or 30 particles; after 2.5 seconds about 5 of those are left, plus 10 from the one
    // cycle.
    const struct {
        const char* fields;
        size_t atOnce, afterTwoAndAHalfSeconds;
    } cases[] = {
        {R"("burst": 5)", 5, 5},
        {R"("burst": 5, "loop": true)", 5, 15},
        {R"("bursts": [{"count": 1}, {"time": 0.7, "count": 10}], "loop": true)", 1, 23},
        {R"("rate": 10.5)", 0, 10},
        {R"("rate": 11, "loop": true)", 0, 27},
        {R"("rate": 10.1, "prewarm": true)", 30, 15},
        {R"("rate": 100, "limit": 7)", 0, 7},
        {R"("playOnActivation": false)", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const ParticleSystem& system = SpawnWith(std::string(R"("lifetime": 3, )") + c.fields);
        Step();
        EXPECT_EQ(system.Count(), c.atOnce);
        Step(150);
        EXPECT_EQ(system.Count(), c.afterTwoAndAHalfSeconds);
    }
}

TEST_F(Particles, OutliveAStopButNotADeactivation)
{
    ParticleSystem& system = SpawnWith(R"("loop": true, "duration": 0.1, "burst": 3, "lifetime": 0.5)");
    Step();
    system.Object().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    system.Object().SetActive(true);
    Step();
    system.Stop();
    Step(25);
    // Three and not six, as the deactivation dropped the first burst. Without the stop, further
    // bursts would have come every 0.1 seconds.
    EXPECT_EQ(system.Count(), 3);
    Step(10);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, FlyAlikeAtAnyFrameRateAndInPixels)
{
    const std::string thrown =
        R"("burst": 1, "lifetime": 2, "direction": 0, "spread": 0, "speed": 300, "gravity": 200)";
    for (const int frames : {4, 60}) {
        ParticleSystem& free = SpawnWith(thrown);
        ParticleSystem& dragged = SpawnWith(thrown + R"(, "drag": 1)");
        ParticleSystem& inCanvas = SpawnWith(thrown);
        // Asking for the rectangle turns this object into one that is measured in pixels.
        inCanvas.Object().Rect();
        for (int frame = 0; frame <= frames; ++frame)
            runtime.Frame(1.0 / frames);
        // After one second at 3 units per second, under a gravity of 2, x is 3 and y is -2 / 2 =
        // -1. With drag 1, x is 3 * (1 - 1/e) = 1.896 and y is -2 / e = -0.736. Four coarse frames
        // must agree with sixty.
        EXPECT_THAT(Draw(free).at(0).center, IsAt(3, -1, 0));
        EXPECT_THAT(Draw(dragged).at(0).center, IsAt(1.896f, -0.736f, 0));
        EXPECT_THAT(Draw(inCanvas).at(0).center, IsAt(300, -100, 0));
    }
}

TEST_F(Particles, ATrailIsLaidEvenlyFromWhereTheObjectWasPlaced)
{
    ParticleSystem& system = SpawnWith(R"("rate": 16, "speed": 0, "worldSpace": true, "size": 50)");
    system.Object().SetPosition({10, 0, 0});
    system.Object().SetLocalScale(2);
    Step();
    system.Object().SetPosition({14, 0, 0});
    // A quarter of a second at rate 16 gives 4 particles, spread over the way from 10 to 14.
    runtime.Frame(0.25);
    const auto& marks = Draw(system);
    ASSERT_EQ(marks.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_THAT(marks[i].center, IsAt(11 + i, 0, 0));
    // 50 pixels are half a unit, doubled by the object's scale.
    EXPECT_THAT(marks[0].across, IsAt(1, 0, 0));
    EXPECT_TRUE(sketch.inWorld);
}

TEST_F(Particles, FaceTheViewerAndChangeOverTheirLife)
{
    ParticleSystem& system = SpawnWith(R"("burst": 1, "lifetime": 1, "size": 100, "direction": 0, "spread": 0,
        "alignToVelocity": true, "sizeOverLife": [[0, 1], [1, 3]], "alphaOverLife": [[0, 1], [1, 0]],
        "colors": ["#ffff00"])");
    // The viewer looks straight down, so its up is the world's forward.
    sketch.facing = {kRight, kForward, -kUp};
    // Thirty frames of age are half the lifetime: size 1 * 2 and alpha 0.5.
    Step(31);
    const Sketch::Mark mark = Draw(system).at(0);
    EXPECT_THAT(mark.along, IsAt(2, 0, 0));
    EXPECT_THAT(mark.across, IsAt(0, 0, -2));
    EXPECT_LT(glm::distance(ToVector(mark.color), Vec4(1, 1, 0, 0.5f)), 0.01f);
}

TEST_F(Particles, FillTheirShapeWithoutUsingTheGlobalGenerator)
{
    Random::Seed(7);
    const int expected = Random::Int(0, 1'000'000);
    Random::Seed(7);
    ParticleSystem& system = SpawnWith(R"("burst": 400, "shape": "Circle", "area": [400, 200])");
    Step();
    int inner = 0;
    for (const Sketch::Mark& mark : Draw(system)) {
        // The area is 4 by 2 units; dividing by its half axes turns the ellipse into a unit
        // circle.
        const float radius = glm::length(mark.center / Vec3(2, 1, 1));
        EXPECT_LT(radius, 1.001f);
        inner += radius < 0.5f;
    }
    // The inner half of the radius holds a quarter of the area, so about 100 of 400. Radii picked
    // evenly would put 200 there.
    EXPECT_NEAR(inner, 100, 50);
    EXPECT_EQ(Random::Int(0, 1'000'000), expected);
}

} // namespace
} // namespace Engine
