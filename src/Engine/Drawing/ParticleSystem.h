#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Drawing/Graphic.h"
#include "Engine/Tween/Curve.h"

namespace Engine {

enum class EmitterShape { Point, Circle, Box };

/// Throws out small pictures that face the viewer. A `Vec2` that is called a range gives each particle a value between
/// its two numbers. Lengths are pixels of a drawing, so one effect serves in a canvas and in the world alike.
class ParticleSystem final : public Graphic {
public:
    struct Burst {
        void Bind(Fields& fields);

        float time = 0;
        int count = 0;
    };

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Emits from the start, from where the object is at the end of this frame; those in flight fly on. On an inactive
    /// object, it starts with the activation.
    void Play();
    /// Emits no more; those in flight fly on.
    void Stop() { m_Emitting = false; }
    void Clear() { m_Particles.clear(); }

    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    size_t Count() const { return m_Particles.size(); }
    /// The seconds for which it emits, or of one loop.
    float Duration() const { return duration; }
    /// The longest that a particle lives.
    float StartLifetime() const { return glm::max(lifetime.x, lifetime.y); }

    float duration = 1;
    bool loop = false;
    bool playOnActivation = true;
    /// Starts as if it had long been emitting at its rate.
    bool prewarm = false;
    /// How many come at the start of each loop. If nothing is said of bursts or of a rate, a handful.
    std::optional<int> burst;
    std::vector<Burst> bursts;
    float rate = 0; // per second
    int limit = 500;

    EmitterShape shape = EmitterShape::Point;
    Vec2 area{100};       // the width and height of the circle or box
    float direction = 90; // degrees anticlockwise from the object's x axis
    float spread = 360;   // the whole angle of the fan
    /// Particles stay behind when the object moves, as a trail.
    bool worldSpace = false;

    Vec2 lifetime{0.4f, 0.8f}; // range
    Vec2 speed{150, 450};      // range
    Vec2 size{16, 36};         // range of the width
    Vec2 angle{0};             // range
    Vec2 spin{0};              // range, degrees per second
    float gravity = 0;         // downwards
    float drag = 0;            // the speed falls by the factor e in 1/drag seconds
    /// The top of the picture points along the flight.
    bool alignToVelocity = false;

    // Each particle gets one of each list.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    // Factors, over a life that runs from 0 to 1.
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    Curve sizeOverLife{{0, 1}};

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime;
        float width, angle, spin;
        Color color;
        size_t sprite;
    };

    void Created() override;
    void Activated() override;
    void LateTick() override;
    void Deactivated() override;

    int FirstBurst() const;
    void Begin();
    void EmitFor(float seconds);
    void EmitBursts(float from, float to);
    /// At a steady rate over the last `seconds`, along the way that the object has come.
    void EmitStream(float seconds);
    void Emit(float age = 0, Vec3 worldOffset = Vec3(0));
    Vec2 PointInShape();
    void Fly(Particle& particle, float seconds) const;
    Color ColorOf(const Particle& particle) const;

    float Between(Vec2 range) { return Lerp(range.x, range.y, static_cast<float>(m_Random.NextDouble())); }
    size_t OneOf(size_t count) { return m_Random.Next(0, static_cast<int32_t>(count)); }

    std::vector<Particle> m_Particles;
    SeededRandom m_Random{0}; // its own, so that effects never change what a game draws from the global one
    bool m_Emitting = false;
    bool m_Begun = false;
    float m_Time = 0;       // in this loop
    float m_Owed = 0;       // the fraction of a particle that the rate has built up
    float m_PixelSize = 1;  // in the object's space
    float m_SpaceScale = 1; // from the object's space to that of the particles
    Vec3 m_LastPosition{0};
};

} // namespace Engine
