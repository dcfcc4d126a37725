#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Physics/Body.h"
#include "Engine/Scene/Scenes.h"

namespace Testing {

/// Flies the bird as a good player would: it aims at the next gap, taps at most five times a second, and misjudges
/// each tap by a few frames.
class Pilot {
public:
    explicit Pilot(int seed = 1) : m_Random(seed) {}

    /// To be asked once a frame.
    bool WantsToTap()
    {
        constexpr int kFewestFramesBetweenTaps = 12;
        constexpr float kHalfAFlap = 0.52f;

        const Engine::SceneObject& bird = *Engine::Scenes::FindObject("bird");
        const float expectedHeight = bird.Position().y + bird.Get<Engine::Body>().Velocity().y * m_Foresight;
        if (++m_FramesSinceTap < kFewestFramesBetweenTaps || expectedHeight > NextGap(bird.Position().x) - kHalfAFlap)
            return false;

        m_FramesSinceTap = 1; // a tap takes a frame more than a step does
        m_Foresight = static_cast<float>(m_Random.Next(-1, 6)) / 60;
        return true;
    }

private:
    static float NextGap(float x)
    {
        constexpr float kClearOfAGate = 1.1f;
        for (const Engine::SceneObject& gate : Engine::Scenes::FindObject("Course")->Children()) {
            if (gate.Position().x + kClearOfAGate > x)
                return gate.FindChild("Pipe") ? gate.Child("Pipe").Position().y : 0;
        }
        return 0;
    }

    Engine::SeededRandom m_Random;
    int m_FramesSinceTap = 0;
    float m_Foresight = 0; // seconds
};

} // namespace Testing
