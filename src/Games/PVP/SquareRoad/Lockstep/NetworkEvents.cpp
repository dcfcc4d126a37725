#include "Games/PVP/SquareRoad/Lockstep/NetworkEvents.h"

#include "BrenkoGameSDK/Records/JsonCodec.h"

namespace BrenkoGameSDK::Games::SquareRoad {

EventType TypeOf(const NetworkEvent& event)
{
    return std::visit([](const BaseNetworkEvent& record) { return record.EventType; }, event);
}

std::string ToJson(const NetworkEvent& event)
{
    return std::visit([](const auto& record) { return JsonData::ToJson(record); }, event);
}

std::optional<NetworkEvent> ParseNetworkEvent(std::string_view text)
{
    switch (JsonData::ToObject<BaseNetworkEvent>(text).value_or(BaseNetworkEvent()).EventType) {
    case EventType::CheckPoint: {
        const auto checkPoint = JsonData::ToObject<CheckPointNetworkEvent>(text);
        if (checkPoint && checkPoint->Faction != Faction::Home && checkPoint->Faction != Faction::Away)
            return std::nullopt;
        return checkPoint;
    }
    case EventType::RoundInput: return JsonData::ToObject<RoundInputNetworkEvent>(text);
    case EventType::GameEnd: return JsonData::ToObject<GameEndNetworkEvent>(text);
    default: return std::nullopt;
    }
}

} // namespace BrenkoGameSDK::Games::SquareRoad
