#pragma once

#include "Games/PVE/KillVirus/ShooterStage.h"

namespace KillVirus {

/// Plays with a finger, as a person would: it keeps clear of the viruses and gets below the nearest.
class ScriptedPilot {
public:
    /// It looks at the field once in `reactionFrames`.
    explicit ScriptedPilot(ShooterStage& stage, int reactionFrames = 4) : m_Stage(stage), m_Reaction(reactionFrames) {}

    /// Plays until the condition holds; false if the game is over first or that takes more than `seconds`.
    [[nodiscard]] bool FlyUntil(const std::function<bool()>& condition, double seconds);

private:
    ShooterStage& m_Stage;
    int m_Reaction;
};

} // namespace KillVirus
