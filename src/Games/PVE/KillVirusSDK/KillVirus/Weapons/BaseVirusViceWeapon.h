#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// A side weapon, on a child of the ship. Only the one that was mounted last is driven.
class BaseVirusViceWeapon : public Engine::Component {
public:
    /// Restarts its cycle. It comes several times in each level.
    virtual void Initi() = 0;
    /// The game is over.
    virtual void ReIniti() {}
    /// The ship calls it every frame while `IsUpdate` is set.
    virtual void OnUpdate() {}

    bool IsUpdate = false;
};

} // namespace KillVirus
