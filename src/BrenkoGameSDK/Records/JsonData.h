#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BrenkoGameSDK {

/// Base of the records that travel as JSON objects, by the rules of `Engine::JsonRecords`. Include JsonCodec.h to
/// convert one.
struct JsonData {
    template <class Record>
    static std::string ToJson(const Record& record);

    /// Nothing for a malformed text.
    template <class Record>
    static std::optional<Record> ToObject(std::string_view text);
};

/// Lets a record convert itself.
template <class Record>
struct JsonRecord : JsonData {
    using JsonData::ToJson;
    std::string ToJson() const { return ToJson(static_cast<const Record&>(*this)); }
};

} // namespace BrenkoGameSDK
