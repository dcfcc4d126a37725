/*
 * Builds the whole course once, on creation, from the authored stretches: one gate for each
 * height, then the end piece. Each gate is a copy of one template, dressed with its stretch's
 * pictures and opened to its gap.
 */
#include "Games/PVE/Flitwing/Course.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Random.h"
#include "Engine/Drawing/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Flitwing {

void Course::Stretch::Bind(Fields& fields)
{
    fields("lantern", lantern);
    fields("roof", roof);
    fields("gap", gap);
    fields("spacing", spacing);
    fields("heights", heights);
}

void Course::Bind(Fields& fields)
{
    fields("gate", m_Gate);
    fields("end", m_End);
    fields("runOut", m_RunOut);
    fields("stretches", m_Stretches);
}

void Course::Created()
{
    float x = 0;
    for (const Stretch& stretch : m_Stretches) {
        for (const float height : stretch.heights) {
            // The distance runs on across stretches: two gates at spacing 5 and one at spacing 4
            // stand at 5, 10 and 14. A stretch without heights takes up no room.
            x += stretch.spacing;
            AddGate(stretch, {x, height});
        }
    }
    Instantiate(m_End, Object()).SetLocalPosition({x + m_RunOut, 0, 0});
}

void Course::AddGate(const Stretch& stretch, Vec2 position)
{
    SceneObject& gate = Instantiate(m_Gate, Object());
    gate.SetLocalPosition({position, 0});

    SceneObject& lanterns = gate.Child("Pipe/Lanterns");
    // Each half moves by half the gap, so a gap of 3 puts the lanterns 1.5 up and the tower 1.5
    // down.
    lanterns.SetLocalPosition(kUp * stretch.gap / 2.0f);
    lanterns.Child("String").Get<RawImage>().sprite = stretch.lantern;

    SceneObject& tower = gate.Child("Pipe/Tower");
    tower.SetLocalPosition(-kUp * stretch.gap / 2.0f);
    tower.Child("Roof").Get<SpriteRenderer>().sprite = stretch.roof;
}

void PipeController::Started()
{
    constexpr float kLowest = -0.4f, kHighest = -0.1f;
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, Random::Float(kLowest, kHighest), position.z});
}

} // namespace Flitwing
