#pragma once

#include "Engine/UI/Image.h"

namespace Flitwing {

using namespace Engine;

/// Keeps the camera a little ahead of the bird, at a fixed height.
class CameraController final : public Component {
public:
    void Bind(Fields& fields) override { fields("bird", bird); }
    void StopMove();

private:
    void Tick() override;

    Ref<SceneObject> bird;
};

/// A layer of the backdrop: a repeating picture that stays before the camera and scrolls as that moves.
class Parallax final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void LateTick() override;

    Ref<RawImage> m_Picture;
    float m_Pace = 1; // 1 passes by as the course does, and 0 is infinitely far away
};

} // namespace Flitwing
