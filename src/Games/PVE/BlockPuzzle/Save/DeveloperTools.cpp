/*
 * Provides helpers for development: wiping preferences, saving screenshots and noting the days on
 * which the game was opened. What must outlast a run is kept in the preferences, the screenshot
 * number as an integer and the dates as text that DateText writes and ParseDate reads back.
 */
#include "Games/PVE/BlockPuzzle/Save/DeveloperTools.h"

#include "Engine/Drawing/Display.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Calendar.h"
#include "Engine/Os/Preferences.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace BlockPuzzle {

using namespace Engine;
using namespace std::chrono;

namespace {

constexpr std::string_view kCaptureIndexKey = "captureIndex";
constexpr std::string_view kFirstOpenedKey = "firstOpenedDate", kLastOpenedKey = "lastOpenedDate";

std::string DateText(year_month_day date)
{
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::optional<local_days> ParseDate(const std::string& text)
{
    std::tm parts{};
    std::istringstream(text) >> std::get_time(&parts, "%Y-%m-%d");
    // Empty text leaves the day at 0, which is no valid date, so the result is nullopt. The tm
    // fields count years from 1900 and months from 0.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    return date.ok() ? std::optional(local_days(date)) : std::nullopt;
}

} // namespace

void DeletAllPrefs::Started()
{
    Preferences::DeleteAll();
}

void CaptureScreenshot::Started()
{
    captureIndex = Preferences::GetInt(kCaptureIndexKey);
}

void CaptureScreenshot::Tick()
{
    if (!Input::KeyPressed(Key::C))
        return;
    const auto file = std::filesystem::path(Preferences::Folder()) / fmt::format("IMG{}.PNG", captureIndex);
    // The number advances only after a successful save, so a failed one is tried again under the
    // same name.
    if (Display::Get().SaveScreenshot(file, 2))
        Preferences::SetInt(kCaptureIndexKey, ++captureIndex);
}

void DateTimeManager::Created()
{
    ClaimOrLeave(instance, *this);
}

void DateTimeManager::UpdateDateData()
{
    const local_days today = Calendar::Today();
    const std::string todayText = DateText(year_month_day(today));
    if (Preferences::GetString(kFirstOpenedKey).empty())
        Preferences::SetString(kFirstOpenedKey, todayText);

    // Must be read before it is overwritten below. Opened on Monday and next on Thursday gives 3;
    // a first opening, or a second call on the same day, gives 0.
    const local_days lastOpened = ParseDate(Preferences::GetString(kLastOpenedKey)).value_or(today);
    lastOpenedDays = static_cast<int>((today - lastOpened).count());
    Preferences::SetString(kLastOpenedKey, todayText);
}

} // namespace BlockPuzzle
