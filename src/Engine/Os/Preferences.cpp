/*
 * Keeps typed values in a sorted map in memory and mirrors them in one JSON file. The constructor
 * reads the file once, and from then on reads and changes touch just the map. Changes raise
 * m_Changed, which lets Save skip the disk when there is nothing new. A failure to read or write
 * is logged and does not reach the caller.
 */
#include "Engine/Os/Preferences.h"

#include "Engine/Core/JsonRecords.h"
#include "Engine/Core/Log.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Whenever the process or the power dies, the file is either the old one or the new one.
void ReplaceFile(const std::string& file, std::string_view text)
{
    // The process id keeps two running copies from writing into one draft.
    const std::string draft = fmt::format("{}.{}.new", file, getpid());
    const std::unique_ptr<FILE, decltype(&fclose)> stream(fopen(draft.c_str(), "wb"), fclose);
    // The order matters: the bytes must be on the disk before the rename puts them in the old
    // file's place. The first step that fails stops the rest.
    const bool replaced = stream && fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
                          fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
                          rename(draft.c_str(), file.c_str()) == 0;
    if (!replaced) {
        // Kept now, because unlink may overwrite errno.
        const int error = errno;
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category());
    }
}

} // namespace

Preferences::Preferences(std::string folder) : m_Folder(std::move(folder))
{
    std::error_code ignored;
    if (m_Folder.empty() || !std::filesystem::exists(File(), ignored))
        return;

    try {
        Load();
    } catch (const std::exception& exception) {
        Log::Error("{} is damaged and is set aside: {}", File(), exception.what());
        // Load may have stored some entries before it threw.
        m_Values.clear();
        std::filesystem::rename(File(), File() + ".damaged", ignored);
    }
}

Preferences::~Preferences()
{
    Save();
}

template <class T>
T Preferences::ValueOr(std::string_view key, T fallback)
{
    const auto& values = Get().m_Values;
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return ValueOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback)
{
    return ValueOr(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value)
{
    const auto [entry, isNew] = Get().m_Values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so storing 0 under a new key compares equal; isNew still
    // marks it as a change.
    Get().m_Changed |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key)
{
    Get().m_Changed |= Get().m_Values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    // Clearing an empty map is no change and causes no write.
    Get().m_Changed |= !std::exchange(Get().m_Values, {}).empty();
}

void Preferences::Save()
{
    Preferences& self = Get();
    if (!self.m_Changed || self.m_Folder.empty())
        return;

    try {
        std::filesystem::create_directories(self.m_Folder);
        ReplaceFile(self.File(), self.Text());
        // Reached after a successful write alone, so a failed one is tried again at the next Save.
        self.m_Changed = false;
    } catch (const std::exception& exception) {
        Log::Error("{} cannot be written: {}", self.File(), exception.what());
    }
}

void Preferences::Load()
{
    const Json document = Json::parse(std::ifstream(File()));
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
        // One such number makes the constructor set the whole file aside, rather than read a
        // wrapped value.
        if (value.is_number_integer() && !JsonRecords::Fits<int>(value))
            throw std::range_error(fmt::format("\"{}\" holds a whole number out of range", key));
        // The kind in the file decides the kind in memory: 3 loads as an int and 3.0 as a float.
        // Text keeps them apart, since the library writes a whole float with its ".0".
        if (value.is_number_integer())
            m_Values[key] = value.get<int>();
        else if (value.is_number_float())
            m_Values[key] = value.get<float>();
        else if (!value.is_null()) // as a float that is not finite was written
            m_Values[key] = value.get<std::string>();
    }
}

std::string Preferences::Text() const
{
    Json document = Json::object();
    for (const auto& [key, value] : m_Values)
        document[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    // Invalid UTF-8 in a string is replaced; by default the library would throw and nothing would
    // be saved.
    return document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace Engine
