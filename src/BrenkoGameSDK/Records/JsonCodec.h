#pragma once

#include "BrenkoGameSDK/Records/JsonData.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace BrenkoGameSDK {
namespace JsonCodec {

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

} // namespace JsonCodec

template <class Record>
std::string JsonData::ToJson(const Record& record)
{
    // A text from the server need not be valid UTF-8.
    return JsonCodec::Write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> JsonData::ToObject(std::string_view text)
{
    try {
        Record record{};
        JsonCodec::Read(nlohmann::json::parse(text), record);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace BrenkoGameSDK
