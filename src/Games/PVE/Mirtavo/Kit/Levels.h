#pragma once

#include "Games/PVE/Mirtavo/Kit/Rules/Round.h"

namespace Mirtavo {

/// From the authored table. Throws if that has no such level.
Level LoadLevel(int number);

} // namespace Mirtavo
