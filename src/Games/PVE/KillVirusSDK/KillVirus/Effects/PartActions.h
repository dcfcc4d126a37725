#pragma once

#include "Engine/Drawing/Graphic.h"
#include "Engine/Tween/Tween.h"

// The movements of a virus's parts. Those with an `OnUpdate` move only while their virus calls it.
namespace KillVirus {

/// Fades and slides a part between its place and one further out.
class VirusFadeAction final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Shown, and in its place.
    void Initi();
    void FadeIn(float time) { FadeTo(1, inPos, time); }
    void FadeOut(float time) { FadeTo(0, outPos, time); }

private:
    void FadeTo(float alpha, Engine::Vec3 position, float time);

    Engine::Vec3 inPos{0}, outPos{0};
    Engine::Ref<Engine::Graphic> _spriteRenderer;
    bool _isEnablePos = true, _isEnableAlpha = true;
};

/// Slides a part back and forth.
class VirusPingPongAction final : public Engine::Component {
public:
    /// `duration` is that of one way.
    void Initi(Engine::Vec3 start, Engine::Vec3 end, float duration);
    void OnUpdate();

private:
    void Activated() override;

    Engine::Vec3 m_Start{0}, m_End{0};
    float _totalTime = 0, _duration = 0.5f;
    bool _isUp = true; // from start to end
};

/// Rocks a part between two angles, while a circle fades in over and over.
class VirusPingPongRotateAction final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void Tick() override;

    float _minAngle = -10, _maxAngle = 10; // within a quarter turn below and above 0
    float rotateSpeed = 60;
    bool _isLeft = true;                  // the angle is rising
    Engine::Ref<Engine::Graphic> _circle; // optional
    int _num = 255;                       // the circle's alpha
};

/// Pulses a part between two scales, with a pause at each.
class VirusScaleAction final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void Initi();
    void OnUpdate();

private:
    float minScale = 1, maxScale = 1;
    float _zoomOutDuration = 0, _zoomInduration = 0; // the pauses before growing and before shrinking
    float _totalTime = 0;
    bool _isZoomOut = false; // it grows next
    Engine::Tween t;
};

/// Shoots a part out and draws it back, again and again.
class VirusStretchAction final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void OnUpdate(float delta);

private:
    void Activated() override;
    void BeginStretch();
    void BeginPause();

    static constexpr float _minLegnth = 1, _maxLegnth = 1.4f;
    Engine::Vec3 _moveDir = Engine::kUp, _originPos{0}, _tartgetPos{0};
    float _curLength = 0;
    float _totalTime = 0, _duration = 0;         // of the present leg
    float _waittotalTime = 0, _waitDuration = 0; // of the present pause
    bool _isStretch = false, _isOut = false;
};

} // namespace KillVirus
