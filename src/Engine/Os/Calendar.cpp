/*
 * Adds the zone's offset to the system clock: 23:30 UTC at +3600 seconds is 00:30, so `Today` is
 * already the next day.
 */
#include "Engine/Os/Calendar.h"

#include <ctime>

namespace Engine::Calendar {

using namespace std::chrono;

LocalTime Now()
{
    const auto now = system_clock::now();
    const std::time_t time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

local_days Today()
{
    return floor<days>(Now());
}

} // namespace Engine::Calendar
