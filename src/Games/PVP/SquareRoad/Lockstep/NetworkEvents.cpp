/*
 * Turns events into JSON and back. A text is read twice, first for its type alone and then as the
 * record of that type.
 */
#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"

#include "Engine/Core/JsonRecords.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

EventType TypeOf(const NetworkEvent& event)
{
    return std::visit([](const BaseNetworkEvent& record) { return record.EventType; }, event);
}

std::string ToJson(const NetworkEvent& event)
{
    // The generic parameter keeps the record's own type, and with it the keys beyond EventType.
    return std::visit([](const auto& record) { return JsonRecords::ToJson(record); }, event);
}

std::optional<NetworkEvent> ParseNetworkEvent(std::string_view text)
{
    // A text that can't be read counts as Invalid and ends in the default case.
    switch (JsonRecords::ToObject<BaseNetworkEvent>(text).value_or(BaseNetworkEvent()).EventType) {
    case EventType::CheckPoint: {
        const auto checkPoint = JsonRecords::ToObject<CheckPointNetworkEvent>(text);
        // The side later picks an entry in the gate's pair, so no other number may pass.
        if (checkPoint && checkPoint->Faction != Faction::Home && checkPoint->Faction != Faction::Away)
            return std::nullopt;
        return checkPoint;
    }
    case EventType::RoundInput: return JsonRecords::ToObject<RoundInputNetworkEvent>(text);
    case EventType::GameEnd: return JsonRecords::ToObject<GameEndNetworkEvent>(text);
    default: return std::nullopt;
    }
}

} // namespace BrenkoGameSDK::Games::SquareRoad
