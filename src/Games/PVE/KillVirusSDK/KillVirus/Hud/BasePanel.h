/*
 * Lets each HUD panel decide how it is shown and hidden.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace KillVirus {

class BasePanel : public Engine::Component {
public:
    virtual void Active() = 0;
    virtual void UnActive() = 0;
};

} // namespace KillVirus
