/*
 * Draws lines between two objects, either by stretching a sprite or by repeating a picture along a
 * strip. All of them share Lay, which places and turns the line and gives the distance that sets
 * its length. The strip counts in repeats of its picture, so scrolling only shifts the first
 * repeat shown.
 */
#include "Games/PVE/KillVirusSDK/KillVirus/Effects/LinkLines.h"

#include "Engine/Core/Time.h"
#include "Engine/Drawing/Painter.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Viruses/VirusSpritesMrg.h"

namespace KillVirus {

using namespace Engine;

namespace {

/// Puts the line at a share of the way and points its x axis along it. Answers the length of the way.
float Lay(SceneObject& line, const SceneObject& start, const SceneObject& end, float share)
{
    const Vec3 way = end.Position() - start.Position();
    line.SetPosition(start.Position() + share * way);
    line.SetAngle(SignedAngle(kRight, way));
    return glm::length(way);
}

void Stretch(SceneObject& line, const SceneObject& start, const SceneObject& end, float pictureLength)
{
    // A way of 3.84 with a picture of 1.92 gives a scale of 2. The distance is in world units but
    // the scale is local, so the ends meet only under unscaled parents.
    line.SetLocalScale({Lay(line, start, end, 0) / pictureLength, 1, 1});
}

} // namespace

void VirusCureLevelLineEffect::UpdateLine(const SceneObject& start, const SceneObject& end, ColorLevel level)
{
    constexpr float kPictureLength = 1.92f;
    Stretch(Object(), start, end, kPictureLength);
    _spriteRenderer->sprite = VirusSpritesMrg::Instance().GetCureLineSprite(level);
}

void VirusForceLineEffect::UpdateLine(const SceneObject& start, const SceneObject& end)
{
    constexpr float kPictureLength = 8.07f;
    Stretch(Object(), start, end, kPictureLength);
}

void VampireLine::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("lineImage", lineImage);
    fields("moveSpeed", moveSpeed);
    fields("_originScale", _originScale);
}

void VampireLine::Draw(Painter& painter)
{
    // A picture in an atlas cannot wrap, so each repeat is a quad of its own.
    const Box strip = Bounds();
    const auto xAt = [&](float repeats) { return strip.min.x + (repeats - _rectX) * _originScale; };
    // With _rectX at 0.25 and _width at 2, the quads cover 0.25 to 1, 1 to 2 and 2 to 2.25. The
    // cast rounds down only while _rectX is not negative.
    for (int repeat = static_cast<int>(_rectX); repeat < _rectX + _width; ++repeat) {
        const float from = std::max<float>(repeat, _rectX), to = std::min<float>(repeat + 1, _rectX + _width);
        painter.Quad(lineImage.get(), {{xAt(from), strip.min.y}, {xAt(to), strip.max.y}},
                     {{from - repeat, 0}, {to - repeat, 1}});
    }
}

Box VampireLine::Bounds() const
{
    constexpr float kThickness = 0.48f;
    return Box::AroundPivot({_width * _originScale, kThickness}, Vec2(0.5f));
}

void VampireLine::UpdateLine(const SceneObject& start, const SceneObject& end, bool isRect)
{
    _isRect = isRect;
    // Laid at the middle of the way because Bounds is centred on the pivot. A way of 3 with an
    // _originScale of 0.5 is 6 repeats; _originScale must not be 0.
    _width = Lay(Object(), start, end, 0.5f) / _originScale;
}

void VampireLine::Activated()
{
    _isRect = false;
    _rectX = 0;
}

void VampireLine::Tick()
{
    constexpr float kWrap = 100;
    // Wrapping at a whole number of repeats leaves the picture where it was and keeps the float
    // small.
    if (_isRect)
        _rectX = std::fmod(_rectX + moveSpeed * Time::Delta(), kWrap);
}

} // namespace KillVirus
