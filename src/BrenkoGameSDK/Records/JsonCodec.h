#pragma once

#include "BrenkoGameSDK/Records/JsonData.h"
#include "Engine/Core/JsonRecords.h"

// Apart from JsonData.h, so that only those who convert a record compile the JSON library.
namespace BrenkoGameSDK {

template <class Record>
std::string JsonData::ToJson(const Record& record)
{
    return Engine::JsonRecords::ToJson(record);
}

template <class Record>
std::optional<Record> JsonData::ToObject(std::string_view text)
{
    return Engine::JsonRecords::ToObject<Record>(text);
}

} // namespace BrenkoGameSDK
