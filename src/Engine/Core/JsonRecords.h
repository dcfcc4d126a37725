#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

/// Plain records to JSON objects and back. A record lists its keys, in their order:
///
///     static void Keys(auto& self, auto key) { key("score", self.score); }
namespace Engine::JsonRecords {

template <class T>
concept Record = requires(T& record) { T::Keys(record, [](const char*, auto&) {}); };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
nlohmann::ordered_json Write(const T& value)
{
    nlohmann::ordered_json json;
    if constexpr (Record<T>) {
        T::Keys(value, [&](const char* key, const auto& field) { json[key] = Write(field); });
    } else if constexpr (List<T>) {
        json = nlohmann::ordered_json::array();
        for (const auto& item : value)
            json.push_back(Write(item));
    } else if constexpr (Optional<T>) {
        if (value)
            json = Write(*value);
    } else {
        json = value;
    }
    return json;
}

/// Left to itself, the library would cut 1.5 or 2^40 down to size.
template <class Integer>
bool Fits(const nlohmann::json& json)
{
    if (json.is_number_unsigned())
        return std::in_range<Integer>(json.get<uint64_t>());
    return json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
}

/// Throws at a value of the wrong type.
template <class T>
void Read(const nlohmann::json& json, T& value)
{
    if constexpr (Record<T>) {
        const auto& object = json.get_ref<const nlohmann::json::object_t&>();
        T::Keys(value, [&](const char* key, auto& field) {
            if (const auto found = object.find(key); found != object.end() && !found->second.is_null())
                Read(found->second, field);
        });
    } else if constexpr (List<T>) {
        for (const auto& item : json.get_ref<const nlohmann::json::array_t&>())
            Read(item, value.emplace_back());
    } else if constexpr (Optional<T>) {
        Read(json, value.emplace());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else {
        if constexpr (std::signed_integral<T>) {
            if (!Fits<T>(json))
                throw std::range_error("not an integer of that size");
        }
        json.get_to(value);
    }
}

/// Compact, with enumerations as their numbers.
template <Record T>
std::string ToJson(const T& record)
{
    // A text from the server need not be valid UTF-8.
    return Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Unknown keys are skipped; absent and null ones keep their defaults. Text that is no JSON object, or has a value of
/// the wrong type, gives nothing. Nothing is logged, since the text may hold a secret.
template <Record T>
std::optional<T> ToObject(std::string_view text)
{
    try {
        T record{};
        Read(nlohmann::json::parse(text), record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Engine::JsonRecords
