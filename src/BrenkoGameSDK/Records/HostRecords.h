#pragma once

#include "BrenkoGameSDK/Records/JsonData.h"

#include <map>

// What the host and the client say to each other.
namespace BrenkoGameSDK {

/// The envelope of every call, in both directions.
struct CallData : JsonRecord<CallData> {
    int index = 0;
    std::string jsonData; // a record's JSON as a text, or empty

    static void Keys(auto& self, auto key)
    {
        key("index", self.index);
        key("jsonData", self.jsonData);
    }
};

/// The indices of the host's calls.
namespace FromHost {
constexpr int kEcho = 0, kLogin = 1, kMatch = 2, kRoom = 3, kPractice = 4, kIgnored = 5;
}

/// The indices of the client's calls.
namespace ToHost {
constexpr int kReturn = 1, kDot = 2, kLoginReceived = 3, kDotFaceBook = 4, kError = 999;
}

struct LoginServer : JsonRecord<LoginServer> {
    std::string ip; // numeric
    int port = 0;
    std::string token; // must never reach the log

    static void Keys(auto& self, auto key)
    {
        key("ip", self.ip);
        key("port", self.port);
        key("token", self.token);
    }
};

struct AddMatching : JsonRecord<AddMatching> {
    std::string gameName, gameIcon, countryIcon, gameNo;
    int battleType = 0;
    std::string currency, battleTicketAmount;

    static void Keys(auto& self, auto key)
    {
        key("gameName", self.gameName);
        key("gameIcon", self.gameIcon);
        key("countryIcon", self.countryIcon);
        key("gameNo", self.gameNo);
        key("battleType", self.battleType);
        key("currency", self.currency);
        key("battleTicketAmount", self.battleTicketAmount);
    }
};

struct Practice : JsonRecord<Practice> {
    std::string gameName, gameIcon, gameNo;

    static void Keys(auto& self, auto key)
    {
        key("gameName", self.gameName);
        key("gameIcon", self.gameIcon);
        key("gameNo", self.gameNo);
    }
};

struct StartRoomData : JsonRecord<StartRoomData> {
    std::string gameName, gameIcon, gameNo, gameRoomNo;

    static void Keys(auto& self, auto key)
    {
        Practice::Keys(self, key);
        key("gameRoomNo", self.gameRoomNo);
    }
};

struct RoomBack : JsonRecord<RoomBack> {
    std::string roomNo; // as the host sent it, not the server's

    static void Keys(auto& self, auto key) { key("roomNo", self.roomNo); }
};

struct ErrorMsg : JsonRecord<ErrorMsg> {
    std::string msg;

    static void Keys(auto& self, auto key) { key("msg", self.msg); }
};

using DotData = std::map<std::string, std::string>;

/// An analytics event.
struct ReadyDot : JsonRecord<ReadyDot> {
    std::string dotName;
    DotData dotData;

    static void Keys(auto& self, auto key)
    {
        key("dotName", self.dotName);
        key("dotData", self.dotData);
    }
};

} // namespace BrenkoGameSDK
