#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace BrenkoGameSDK {

/// Base of the records that travel as JSON objects. Each lists its keys, in their order, in a static `Keys`.
/// Include JsonCodec.h to convert one.
struct JsonData {
    template <class Record>
    static std::string ToJson(const Record& record);

    /// Unknown keys are skipped; absent and null ones keep their defaults. Text that is no JSON object, or has a
    /// value of the wrong type, gives nothing. Nothing is logged, since the text may hold a secret.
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
