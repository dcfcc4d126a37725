#include "PlatformStage.h"

#include "BrenkoGameSDK/GameCtrl.h"
#include "BrenkoGameSDK/Network/MessageMgr.h"
#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "Engine/Content/Library.h"
#include "Engine/Core/Time.h"
#include "Engine/Os/Device.h"
#include "Engine/UI/Text.h"
#include "Support/BoundObject.h"

#include <nlohmann/json.hpp>

#include <thread>

using namespace BrenkoGameSDK;
using namespace Engine;

namespace Testing {

PlatformStage::PlatformStage()
    : m_StartTime(Time::RealNow()),
      m_HostLink(Host::Get().callAndroid.Connect([this](const std::string& text) { OnHostCall(text); }))
{
    RegisterPlatformComponents();
    GameCtrl::AddGame("SOLO", &solo);
    GameCtrl::AddGame("DUEL", &duel);
    GameCtrl::AddGame("STATES", &duel);
    GameCtrl::AddGame("BALL", &ball);
    Library::Get().Define(Library::kTables, "GameConfig", R"({"GameConfig": [
        {"GameNo": "DUEL", "GameType": 1}, {"GameNo": "BALL", "GameType": 2}, {"GameNo": "STATES", "GameType": 3}]})");
    LoadScene(ExchangePlatform::kFirstScene);
}

// The client hangs up first, or it would log the end of the server.
PlatformStage::~PlatformStage()
{
    if (auto* messages = Scenes::Find<MessageMgr>())
        messages->CloseConnect();
}

// The host

void PlatformStage::CallText(const std::string& text)
{
    runtime.Post(HostCall{text});
    runtime.Frame(0);
}

void PlatformStage::Call(int index, const std::string& record)
{
    CallText(Json{{"index", index}, {"jsonData", record}}.dump());
}

void PlatformStage::SetLogin()
{
    Call(1, Json{{"ip", "127.0.0.1"}, {"port", m_Port}, {"token", kToken}}.dump());
}

void PlatformStage::RequestPractice(const std::string& game)
{
    SetLogin();
    Call(4, Json{{"gameNo", game}, {"gameName", "A game"}, {"gameIcon", nullptr}}.dump());
}

void PlatformStage::RequestMatch(const std::string& game)
{
    SetLogin();
    Call(2, Json{{"gameNo", game}, {"battleType", 3}, {"currency", "coin"}, {"battleTicketAmount", "5"}}.dump());
}

void PlatformStage::RequestRoom(const std::string& game)
{
    SetLogin();
    Call(3, Json{{"gameNo", game}, {"gameRoomNo", "42"}}.dump());
}

void PlatformStage::OnHostCall(const std::string& text)
{
    const Json call = Json::parse(text);
    const int index = call.at("index");
    std::string record = call.at("jsonData");
    if (index == 2 || index == 4) {
        const Json dot = Json::parse(record);
        record = dot.at("dotName");
        for (const auto& entry : dot.at("dotData").items())
            record += fmt::format(" {}={}", entry.key(), entry.value().get<std::string>());
    }
    m_HostCalls.push_back(std::to_string(index) + (record.empty() ? "" : " ") + record);
    m_Returns += index == 1;
}

std::vector<std::string> PlatformStage::TakeHostCalls()
{
    return std::exchange(m_HostCalls, {});
}

// The server

protocol::TokenLoginReq PlatformStage::Accept()
{
    Await([&] { return IsCalled(); });
    server.emplace(m_Acceptor.accept());
    Await([&] { return server->HasSomethingToRead(); });
    return Hear(MESSAGE(TokenLoginReq));
}

// A full queue of callers drops the next one's first packet, so its connect waits to try again.
void PlatformStage::HoldCallers()
{
    m_Acceptor.listen(0);
    m_HeldCaller.emplace(ConnectTo(m_Port));
    Await([&] { return IsCalled(); });
}

/// Messages are handled in order, so once an unknown one has been logged, all before it are through. One that ends
/// the flow or the connection leaves the rest unread.
void PlatformStage::AwaitHandled()
{
    static int32_t unknownId = 1'000'000;
    server->Send<protocol::Ping>(++unknownId);
    const std::string line = fmt::format("未实现这条消息： index == {}", unknownId);
    Await([&, returns = m_Returns] { return TakeLog(line) || m_Returns != returns || server->HasHungUp(); });
}

int PlatformStage::PingsDue() const
{
    constexpr double kPingSeconds = 15;
    const auto pings = static_cast<int>((Time::RealNow() - m_StartTime) / kPingSeconds + Clock::kTolerance);
    return std::max(pings - m_PingsPassed, 0);
}

void PlatformStage::ExpectSilence()
{
    Platform().MessageMgr().SendNetTimeSyncRequest(77);
    EXPECT_EQ(Hear(MESSAGE(NetTimeSyncReq)).servertimestamp(), 77);
}

// Stretches of a flow

void PlatformStage::LogIn()
{
    Tell(MESSAGE(TokenLoginResp), fmt::format(R"(playerBaseDTO {{ uid: 1 nickName: "Ann" {} }})", myImages));
}

void PlatformStage::ReachSearch(const std::string& game)
{
    RequestMatch(game);
    Accept();
    LogIn();
    Hear(MESSAGE(MatchReq));
    Tell(MESSAGE(MatchResp), "maxMatchDuration: 10");
}

void PlatformStage::FindOpponent()
{
    Tell(MESSAGE(MatchResultResp), fmt::format(R"(successWaitDuration: 3
        playerList {{ uid: 1 nickName: "Ann" }} playerList {{ uid: 2 nickName: "Bob" {} }})",
                                               opponentImages));
}

void PlatformStage::StartMatch(const std::string& room)
{
    Tell(MESSAGE(PvpGameStartResp), fmt::format(R"(roomNo: "{}" gameDuration: 90 seed: 1234
        pvpGamePlayerDTOList {{ uid: 2 seatNo: 1 friendStatus: 3 }}
        pvpGamePlayerDTOList {{ uid: 1 seatNo: 2 friendStatus: 1 }})",
                                                room));
}

void PlatformStage::PlayMatch(const std::string& game)
{
    ReachSearch(game);
    FindOpponent();
    StartMatch();
}

void PlatformStage::LoadPractice(const std::string& game)
{
    RequestPractice(game);
    Accept();
    LogIn();
    EXPECT_EQ(Hear(MESSAGE(PractiseStartReq)).gameno(), game);
    Tell(MESSAGE(PractiseStartResp), R"(roomNo: "R" gameDuration: 60)");
}

void PlatformStage::PlayPractice()
{
    LoadPractice();
    StepSeconds(1);
}

void PlatformStage::ReachRoom()
{
    RequestRoom();
    Accept();
    LogIn();
    Hear(MESSAGE(CustomRoomPlayerEnterReq));
}

void PlatformStage::PlayRoom()
{
    ReachRoom();
    Tell(MESSAGE(CustomRoomPlayerEnterResp), "successWaitDuration: 3 playerList { uid: 1 } playerList { uid: 2 }");
    StartMatch();
}

void PlatformStage::Settle(const std::string& text)
{
    Tell(MESSAGE(PvpGameOverResp), R"(roomNo: "R" )" + text);
}

// The screen

std::vector<std::string> PlatformStage::Panels()
{
    std::vector<std::string> names;
    for (const UIPanel* panel : Scenes::FindAll<UIPanel>())
        names.push_back(panel->Object().Name());
    return names;
}

SceneObject& PlatformStage::Element(std::string_view field)
{
    const std::vector<UIPanel*> panels = Scenes::FindAll<UIPanel>();
    return BoundObject(*panels.at(panels.size() - 1), field);
}

std::string PlatformStage::ElementText(std::string_view field)
{
    return Element(field).Get<Text>().text;
}

void PlatformStage::ClickElement(std::string_view field)
{
    StepSeconds(0.4);
    ASSERT_TRUE(StepUntil([&] { return Element(field).LocalScale().x > 0.5f; }));
    Click(Element(field));
}

void PlatformStage::Await(const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        runtime.Frame(0);
    }
}

void PlatformStage::AwaitPanel(const std::string& name)
{
    Await([&] { return std::ranges::count(Panels(), name) > 0; });
}

void PlatformStage::AwaitLog(std::string_view part)
{
    Await([&] { return TakeLog(part); });
}

bool PlatformStage::TakeLog(std::string_view part)
{
    std::ranges::move(m_Log.Take(), std::back_inserter(m_LogLines));
    const auto line = std::ranges::find_if(m_LogLines, [&](const auto& each) { return each.find(part) != each.npos; });
    if (line == m_LogLines.end())
        return false;
    m_LogLines.erase(m_LogLines.begin(), line + 1);
    return true;
}

} // namespace Testing
