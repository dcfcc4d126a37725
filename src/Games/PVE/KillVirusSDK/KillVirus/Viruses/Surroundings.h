#pragma once

#include "Engine/Core/Math.h"

#include <vector>

// What a virus can sense.
namespace KillVirus {

class BaseVirus;
class VirusPlayer;

/// The ship, or null while it is hidden.
VirusPlayer* ActiveShip();

/// The viruses whose colliders reach into a circle around `virus`, apart from that one.
std::vector<BaseVirus*> VirusesAround(const BaseVirus& virus, float radius);

} // namespace KillVirus
