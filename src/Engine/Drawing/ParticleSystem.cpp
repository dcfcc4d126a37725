/*
 * Emits particles, moves them and draws each as a quad facing the viewer. Play only sets flags;
 * the next LateTick begins the run, and later ones emit from the stream and the timed bursts.
 * Particles born between two frames are given an age and flown forward by it, so the stream stays
 * even at any frame rate. Positions are in the object's space, or in the world if worldSpace is
 * set, and emission, flight and drawing must agree on that.
 */
#include "Engine/Drawing/ParticleSystem.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Drawing/Painter.h"

#include <cmath>

namespace Engine {
namespace {

/// Below a rectangle a unit is a pixel, as in a canvas.
float PixelSizeAt(const SceneObject& object)
{
    if (object.HasRect())
        return 1;
    // The nearest rectangle above decides; with none up to the root, sizes are in world units.
    return object.Parent() ? PixelSizeAt(*object.Parent()) : 1 / kPixelsPerUnit;
}

} // namespace

void ParticleSystem::Burst::Bind(Fields& fields)
{
    fields("time", time);
    fields("count", count);
}

void ParticleSystem::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnActivation", playOnActivation);
    fields("prewarm", prewarm);
    fields("burst", burst);
    fields("bursts", bursts);
    fields("rate", rate);
    fields("limit", limit);

    fields("shape", shape);
    fields("area", area);
    fields("direction", direction);
    fields("spread", spread);
    fields("worldSpace", worldSpace);

    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("angle", angle);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("alignToVelocity", alignToVelocity);

    fields("sprites", sprites);
    fields("colors", colors);
    fields("alphaOverLife", alphaOverLife);
    fields("sizeOverLife", sizeOverLife);

    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
    fields.Operation("Clear", [this] { Clear(); });
}

void ParticleSystem::Created()
{
    m_Random = SeededRandom(Object().Id());
    if (sprites.empty())
        sprites.push_back(Resources::LoadSprite("Engine/Disc"));

    float most = static_cast<float>(FirstBurst());
    for (const Burst& each : bursts)
        most += static_cast<float>(each.count);
    // Bursts of several rounds can be alive together: a lifetime of 3 and a duration of 2 give
    // ceil(1.5) + 1 = 3 rounds.
    if (loop && duration > 0)
        most *= std::ceil(StartLifetime() / duration) + 1;
    most += rate * StartLifetime() + 1;
    // Only room set aside, held between 0 and the limit, since a negative float must not be
    // converted to size_t.
    m_Particles.reserve(static_cast<size_t>(glm::max(glm::min(most, static_cast<float>(limit)), 0.0f)));
}

void ParticleSystem::Activated()
{
    if (playOnActivation)
        Play();
}

void ParticleSystem::Deactivated()
{
    Stop();
    Clear();
}

void ParticleSystem::Play()
{
    // Particles already in flight stay; a running system starts its time again at the next
    // LateTick.
    m_Emitting = true;
    m_Begun = false;
}

void ParticleSystem::LateTick()
{
    if (!IsPlaying())
        return;
    // Fly and Emit both use these two scales, so they are set first.
    m_PixelSize = PixelSizeAt(Object());
    m_SpaceScale = worldSpace ? glm::length(Object().LocalToWorld()[0]) : 1;

    for (Particle& particle : m_Particles)
        Fly(particle, Time::Delta());
    // Comes before emission, so that the expired make room under the limit.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (m_Emitting)
        m_Begun ? EmitFor(Time::Delta()) : Begin();
    // Kept until the end, because EmitStream needs the place of the previous frame.
    m_LastPosition = Object().Position();
}

int ParticleSystem::FirstBurst() const
{
    constexpr int kHandful = 16;
    // An explicit burst wins, even one of 0. Otherwise a system with neither rate nor bursts gets
    // a handful, so that it shows something.
    return burst.value_or(rate > 0 || !bursts.empty() ? 0 : kHandful);
}

void ParticleSystem::Begin()
{
    m_Begun = true;
    m_Time = m_Owed = 0;
    m_LastPosition = Object().Position();
    // A negative start stands for the beginning of a round: it adds the first burst and lets
    // bursts at time 0 pass.
    EmitBursts(-1, 0);
    if (prewarm)
        EmitStream(StartLifetime());
}

void ParticleSystem::EmitFor(float seconds)
{
    // Without a loop the stream ends at the duration: at 0.95 of 1, a step of 0.1 streams for
    // 0.05.
    EmitStream(loop ? seconds : glm::min(seconds, duration - m_Time));
    EmitBursts(m_Time, m_Time + seconds);
    m_Time += seconds;
    if (m_Time < duration)
        return;

    m_Emitting = loop && duration > 0;
    if (m_Emitting) {
        // The new round keeps the overshoot: 1.05 of 1 becomes 0.05, and bursts up to there fire
        // now.
        m_Time = std::fmod(m_Time, duration);
        EmitBursts(-1, m_Time);
    }
}

void ParticleSystem::EmitBursts(float from, float to)
{
    int count = from < 0 ? FirstBurst() : 0;
    // The start is excluded and the end included, so adjoining steps neither repeat nor miss a
    // burst.
    for (const Burst& each : bursts)
        count += each.time > from && each.time <= to ? each.count : 0;
    for (int i = 0; i < count; ++i)
        Emit();
}

void ParticleSystem::EmitStream(float seconds)
{
    const Vec3 wayBack = m_LastPosition - Object().Position();
    // The fraction is carried over. At rate 10, 0.25 seconds owe 2.5: two particles are born, aged
    // 0.15 and 0.05, and 0.5 remains. Zero rate or zero seconds leaves less than one owed, so
    // neither division is reached.
    m_Owed += rate * seconds;
    while (m_Owed >= 1) {
        m_Owed -= 1;
        const float age = m_Owed / rate;
        // Sets a particle back along the object's path by its age, so a moving emitter leaves an
        // even trail instead of clumps.
        Emit(age, wayBack * (age / seconds));
    }
}

Vec2 ParticleSystem::PointInShape()
{
    if (shape == EmitterShape::Point)
        return Vec2(0);
    if (shape == EmitterShape::Box)
        return area * Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    const float radius = std::sqrt(Between({0, 1})) / 2; // the root spreads them evenly over the disc
    // The radius ends at 0.5, so an area of 100 by 50 gives an ellipse of that width and height.
    return area * Rotated(Vec2(radius, 0), Between({0, 360}));
}

void ParticleSystem::Emit(float age, Vec3 worldOffset)
{
    if (std::ssize(m_Particles) >= limit)
        return;

    // The spread is the full angle: 30 around a direction of 90 gives 75 to 105.
    const float heading = direction + spread * Between({-0.5f, 0.5f});
    Particle particle{
        .position = Vec3(PointInShape() * m_PixelSize, 0),
        .velocity = Rotated(kRight, heading) * Between(speed) * m_PixelSize,
        .age = 0,
        .lifetime = Between(lifetime),
        .width = Between(size) * m_PixelSize * m_SpaceScale,
        .angle = Between(angle),
        .spin = Between(spin),
        .color = colors.empty() ? kWhite : colors[OneOf(colors.size())],
        .sprite = OneOf(sprites.size()),
    };
    // Converted once at birth, so that later movement of the object does not carry the particle
    // along. The offset matters only here.
    if (worldSpace) {
        particle.position = Object().ToWorld(particle.position) + worldOffset;
        // The zero leaves out the object's position, as a velocity only turns and scales.
        particle.velocity = Object().LocalToWorld() * Vec4(particle.velocity, 0);
    }
    // It would have died before this frame.
    if (age >= particle.lifetime)
        return;
    Fly(particle, age);
    m_Particles.push_back(particle);
}

// Solved exactly, so that a flight is the same at any frame rate, and can be caught up with in one step.
void ParticleSystem::Fly(Particle& particle, float seconds) const
{
    constexpr float kLeastDrag = 0.01f; // below this the formula with drag loses its precision
    const Vec3 pull = -kUp * gravity * m_PixelSize * m_SpaceScale;
    if (drag < kLeastDrag) {
        particle.position += (particle.velocity + pull * (seconds / 2)) * seconds;
        particle.velocity += pull * seconds;
    } else {
        const Vec3 terminal = pull / drag;
        // The speed above or below the terminal one decays exponentially. With drag 1, no gravity
        // and a velocity of 10, one second loses 6.32, and the particle moves 6.32. expm1 stays
        // precise for short steps.
        const Vec3 lost = (particle.velocity - terminal) * -std::expm1(-drag * seconds);
        particle.position += terminal * seconds + lost / drag;
        particle.velocity -= lost;
    }
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    // Stays below 1, since LateTick and Emit drop particles that have reached their lifetime.
    const float life = particle.age / particle.lifetime;
    return particle.color.WithAlpha(particle.color.a * alphaOverLife.At(life));
}

void ParticleSystem::Draw(Painter& painter)
{
    if (m_Particles.empty())
        return;
    if (worldSpace)
        painter.UseWorldSpace();
    const Painter::Facing view = painter.ViewerAxes();

    for (const Particle& particle : m_Particles) {
        // The list may have become shorter since the particle chose its index; it is then drawn
        // plain white.
        const Sprite* sprite = particle.sprite < sprites.size() ? sprites[particle.sprite].get() : nullptr;
        const float halfWidth = particle.width * sizeOverLife.At(particle.age / particle.lifetime) / 2;
        // The size sets the width, and the height follows the picture: 64 by 32 is drawn half as
        // high as wide.
        const float halfHeight = sprite ? halfWidth * sprite->Size().y / sprite->Size().x : halfWidth;

        float turn = particle.angle;
        // Uses the velocity as the viewer sees it, so the picture's top points along the flight.
        if (alignToVelocity)
            turn += SignedAngle(kUp, {glm::dot(particle.velocity, view.right), glm::dot(particle.velocity, view.up)});
        const Vec2 axis = Rotated(Vec2(1, 0), turn);
        const Vec3 right = (view.right * axis.x + view.up * axis.y) * halfWidth;
        const Vec3 up = (view.up * axis.x - view.right * axis.y) * halfHeight;

        const Color tint = ColorOf(particle);
        const Vertex corners[] = {{particle.position - right - up, {0, 0}, tint},
                                  {particle.position + right - up, {1, 0}, tint},
                                  {particle.position + right + up, {1, 1}, tint},
                                  {particle.position - right + up, {0, 1}, tint}};
        painter.Polygon(sprite, corners);
    }
}

} // namespace Engine
