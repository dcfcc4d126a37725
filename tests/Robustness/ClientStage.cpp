/*
 * Runs the client inside the test and plays the part of its host. Request sends the login and the
 * game request as JSON texts, and OnHostCall takes the client's calls and turns them into the two
 * facts the tests ask for: whether a game has started and how often the client has returned.
 */
#include "Robustness/ClientStage.h"

#include "BrenkoGameSDK/Panels/UIPanel.h"
#include "Client/Client.h"
#include "Engine/Os/Device.h"

#include <nlohmann/json.hpp>

using namespace BrenkoGameSDK;
using namespace Engine;
using nlohmann::json;

void Engine::PrintTo(const RuntimeStats& stats, std::ostream* out)
{
    *out << stats.objects << " objects, " << stats.routines << " routines, " << stats.tweens << " tweens, "
         << stats.bodies << " bodies, " << stats.textures << " textures";
}

namespace Testing {

ClientStage::ClientStage(const RuntimeOptions& options)
    : Stage(options), m_HostLink(Host::Get().callAndroid.Connect([this](const std::string& text) { OnHostCall(text); }))
{
    // The host link is already connected, so calls made during the start are heard.
    Client::Start();
    Step(2);
    m_Platform = The<ExchangePlatform>();
}

std::string ClientStage::HostText(int index, const std::string& record)
{
    // The record travels as a string within the JSON, as in {"index":2,"jsonData":"{}"}. Bytes in
    // it that are not UTF-8 are replaced, where the default would throw.
    return json{{"index", index}, {"jsonData", record}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

void ClientStage::Request(const std::string& game, Road road, const std::string& ip, int port)
{
    // Cleared first, since the request takes effect at once and may already report back.
    m_HasStarted = false;
    m_Returns = 0;
    const json login{{"ip", ip}, {"port", port}, {"token", "tester"}};
    const json request{{"gameNo", game}, {"gameName", gameName}, {"gameIcon", gameIcon}, {"gameRoomNo", "42"}};
    Platform().CallClient(HostText(FromHost::kLogin, login.dump()));
    Platform().CallClient(HostText(static_cast<int>(road), request.dump()));
}

void ClientStage::OnHostCall(const std::string& text)
{
    const json call = json::parse(text);
    const std::string record = call.at("jsonData");
    m_Returns += call.at("index") == ToHost::kReturn;
    // The record is parsed only for this index, so other records need not be JSON.
    m_HasStarted |= call.at("index") == ToHost::kDotFaceBook && json::parse(record).at("dotName") == "StartTrial";
}

std::string ClientStage::FrontPanel() const
{
    std::string name;
    for (SceneObject& child : Platform().UIParent().Children()) {
        // The last active panel wins, so later siblings count as in front.
        if (child.IsActiveInScene() && child.Find<UIPanel>())
            name = child.Name();
    }
    return name;
}

RuntimeStats ClientStage::Census() const
{
    const RuntimeStats stats = runtime.Stats();
    return {stats.objects, stats.routines, stats.tweens, stats.bodies};
}

} // namespace Testing
