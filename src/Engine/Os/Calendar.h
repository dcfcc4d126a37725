#pragma once

#include <chrono>

/// The device's own date and time, which the user may set and which a stepped clock does not move.
namespace Engine::Calendar {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// In the device's time zone.
LocalTime Now();
std::chrono::local_days Today();

} // namespace Engine::Calendar
