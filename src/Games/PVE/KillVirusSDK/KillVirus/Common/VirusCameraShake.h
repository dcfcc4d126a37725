#pragma once

#include "Tool/Singleton.h"

namespace KillVirus {

class VirusCameraShake final : public Tool::Singleton<VirusCameraShake> {
public:
    /// Does nothing while a shake is running.
    void Shake();

private:
    bool _isCanShake = true;
};

} // namespace KillVirus
