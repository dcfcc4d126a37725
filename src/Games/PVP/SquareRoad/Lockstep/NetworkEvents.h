#pragma once

#include "Games/PVP/SquareRoad/Rules/Board.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// All that the devices of a match tell each other. The keys, their order and the numbers of the enumerations are
// what peers and the server read.
namespace BrenkoGameSDK::Games::SquareRoad {

enum class EventType { Invalid, CheckPoint, RoundInput, GameEnd };

struct BaseNetworkEvent {
    static void Keys(auto& self, auto key) { key("EventType", self.EventType); }

    SquareRoad::EventType EventType = EventType::Invalid;
};

/// The device of that side is ready for the next round.
struct CheckPointNetworkEvent : BaseNetworkEvent {
    explicit CheckPointNetworkEvent(SquareRoad::Faction side = Faction::Home)
        : BaseNetworkEvent{EventType::CheckPoint}, Faction(side)
    {}

    static void Keys(auto& self, auto key)
    {
        key("Faction", self.Faction);
        BaseNetworkEvent::Keys(self, key);
    }

    SquareRoad::Faction Faction;
};

struct RoundInputNetworkEvent : BaseNetworkEvent {
    explicit RoundInputNetworkEvent(Chain chain = {})
        : BaseNetworkEvent{EventType::RoundInput}, SelectedActors(std::move(chain))
    {}

    static void Keys(auto& self, auto key)
    {
        key("SelectedActors", self.SelectedActors);
        BaseNetworkEvent::Keys(self, key);
    }

    Chain SelectedActors; // empty if the mover's time ran out
};

struct GameEndNetworkEvent : BaseNetworkEvent {
    explicit GameEndNetworkEvent(int remainRound = 0, ByFaction<int> hp = {})
        : BaseNetworkEvent{EventType::GameEnd}, RemainRound(remainRound), HomeHP(hp.home), AwayHP(hp.away)
    {}

    static void Keys(auto& self, auto key)
    {
        key("RemainRound", self.RemainRound);
        key("HomeHP", self.HomeHP);
        key("AwayHP", self.AwayHP);
        key("win", self.win);
        BaseNetworkEvent::Keys(self, key);
    }

    int RemainRound, HomeHP, AwayHP;
    int64_t win = 0; // a user id
};

using NetworkEvent = std::variant<CheckPointNetworkEvent, RoundInputNetworkEvent, GameEndNetworkEvent>;

EventType TypeOf(const NetworkEvent& event);
std::string ToJson(const NetworkEvent& event);
/// Nothing for a text that is no JSON object, is of an unknown type or side, or has a field of the wrong type.
std::optional<NetworkEvent> ParseNetworkEvent(std::string_view text);

} // namespace BrenkoGameSDK::Games::SquareRoad
