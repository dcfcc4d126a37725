/*
 * Drives a client process by sending one JSON command per line and reading one JSON answer for
 * each. Every command passes through Do, which also gathers the logged errors and the calls to the
 * host that come with the answer. Requests clear what the host has heard, and waits step the
 * client until those records or a fresh scene satisfy a condition. Scene queries ask the process
 * anew each time, so a result describes only the moment of the call.
 */
#include "Flows/Harness/DrivenClient.h"

#include "Engine/Core/Random.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace Testing {
namespace {

constexpr int kFramesPerSecond = 60;

// Returns a copy, because the pointer leads into a temporary scene that is gone once the caller's
// statement ends.
SeenObject Require(const SeenObject* object, std::string_view what)
{
    if (!object)
        throw std::runtime_error(fmt::format("the client does not show {}", what));
    return *object;
}

std::vector<std::string> WithDataFolder(std::vector<std::string> options, const std::string& folder)
{
    options.push_back("--data-dir=" + folder);
    return options;
}

} // namespace

const SeenObject* SeenScene::Find(std::string_view path) const
{
    // The leading slash makes whole names match: "Exit" finds "/Canvas/Exit" but not
    // "/Canvas/ForceExit".
    const std::string ending = fmt::format("/{}", path);
    const auto found = std::ranges::find_if(objects, [&](const auto& each) { return each.path.ends_with(ending); });
    return found == objects.end() ? nullptr : &*found;
}

const SeenObject* SeenScene::Bound(const std::string& component, const std::string& field) const
{
    // The id stays -1 if no such component exists, and returns to -1 if the last one lacks the
    // field. An inactive object is not listed, so its id finds nothing either.
    int id = -1;
    for (const SeenObject& each : objects) {
        if (each.components.contains(component))
            id = each.components[component].value(field, -1);
    }
    const auto found = std::ranges::find(objects, id, &SeenObject::id);
    return found == objects.end() ? nullptr : &*found;
}

DrivenClient::DrivenClient(const ServerProcess& server, std::vector<std::string> options)
    : token(Engine::Random::UniqueId()),
      port(server.Port()),
      m_Server(server),
      m_DataFolder(std::filesystem::temp_directory_path() / ("brenko-" + token)),
      m_Process("brenko-drive", WithDataFolder(std::move(options), m_DataFolder))
{
    // The first answer also proves that the process has started. A failed start throws here.
    Step(2);
}

DrivenClient::~DrivenClient()
{
    EXPECT_THAT(m_Errors, testing::IsEmpty()) << "Unexpected errors in the client's log";
    // The process has to end before its data folder is removed, or it could still write there.
    EXPECT_EQ(m_Process.Stop(), 0) << "brenko-drive did not end cleanly";
    std::filesystem::remove_all(m_DataFolder);
}

Json DrivenClient::Do(const Json& command)
{
    m_Process.WriteLine(command.dump());
    Json answer = Json::parse(m_Process.ReadLine());
    // Errors pile up over all commands until TakeErrors empties them or the destructor reports
    // them.
    for (const std::string error : answer.at("errors"))
        m_Errors.push_back(error);
    for (const std::string text : answer.at("host")) {
        const Json call = Json::parse(text);
        const std::string record = call.at("jsonData");
        // A return is kept as raw text, since it may be empty and then would not parse. Events are
        // reduced to their names, and other indexes are ignored.
        if (call.at("index") == 1)
            m_Returns.push_back(record);
        else if (call.at("index") == 2 || call.at("index") == 4)
            m_Events.push_back(Json::parse(record).at("dotName"));
    }
    return answer;
}

void DrivenClient::StepSeconds(double seconds)
{
    // Rounds to whole frames: 1.2 seconds are 72.
    Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// The host

void DrivenClient::CallHost(int index, const Json& record)
{
    // The record is encoded as a string inside the message, which is itself a string inside the
    // command, so each layer is dumped separately.
    Do({{"do", "host"}, {"text", Json{{"index", index}, {"jsonData", record.dump()}}.dump()}});
}

void DrivenClient::Request(const std::string& game, Mode mode, const std::string& room)
{
    // Clearing comes before the calls, because their answers can already carry new events.
    m_Events.clear();
    m_Returns.clear();
    // The port and token are read at each request, so a test may change them between games.
    CallHost(1, {{"ip", "127.0.0.1"}, {"port", port}, {"token", token}});

    Json record{{"gameNo", game}, {"gameName", game}, {"gameIcon", m_Server.IconUrl(game)}};
    if (mode == Mode::Match)
        record.update({{"battleType", 3}, {"currency", "coin"}, {"battleTicketAmount", "0"}});
    if (mode == Mode::Room)
        record["gameRoomNo"] = room;
    // The values of Mode double as the host's call indexes.
    CallHost(static_cast<int>(mode), record);
    Step();
}

void DrivenClient::Play(const std::string& game, Mode mode)
{
    Request(game, mode);
    Await([&] { return HasStarted(); });
    Step(2);
}

bool DrivenClient::HasReported(std::string_view event) const
{
    return std::ranges::count(m_Events, event) > 0;
}

// The screen

SeenScene DrivenClient::Scene()
{
    SeenScene scene;
    std::map<Json, std::string> paths; // by id
    Json answer = Do({{"do", "tree"}});
    for (Json& each : answer.at("objects")) {
        const auto [x, y, width, height] = each.at("box").get<std::array<float, 4>>();
        // Parents come before their children, so the parent's path is already known. An unknown
        // parent gives an empty path, and the object's own path then begins with "/".
        const std::string path = paths[each.at("parent")] + '/' + each.at("name").get<std::string>();
        paths[each.at("id")] = path;
        scene.objects.push_back({each.at("id"), path, each.value("text", ""), each.value("sprite", ""), x + width / 2,
                                 y + height / 2, width, height, std::move(each.at("components"))});
    }
    return scene;
}

SeenObject DrivenClient::Object(std::string_view path)
{
    return Require(Scene().Find(path), path);
}

SeenObject DrivenClient::Bound(const std::string& component, const std::string& field)
{
    return Require(Scene().Bound(component, field), component + '.' + field);
}

void DrivenClient::Pointer(const char* state, float x, float y)
{
    Do({{"do", "pointer"}, {"state", state}, {"x", x}, {"y", y}});
    // Each state gets a frame of its own, so a press and its release never share one.
    Step();
}

void DrivenClient::Click(const SeenObject& object)
{
    Pointer("down", object.x, object.y);
    Pointer("up", object.x, object.y);
}

void DrivenClient::ClickBound(const std::string& component, const std::string& field)
{
    StepSeconds(1.2);
    Click(Bound(component, field));
}

void DrivenClient::Quit()
{
    Click(Object("Exit"));
    ClickBound("UIForfeitMatch", "m_QuitBtn");
}

// Waiting

void DrivenClient::AwaitObject(std::string_view path)
{
    Await([&] { return Shows(path); });
}

void DrivenClient::AwaitAll(const std::vector<DrivenClient*>& clients, const std::function<bool()>& condition)
{
    // Passes of two frames up to 7200 make 3600, each with a sleep of 33 milliseconds, or about
    // two minutes. Frames stepped by `whileWaiting` are not counted.
    constexpr int kStride = 2, kMostFrames = 120 * kFramesPerSecond;
    // A condition that already holds steps nothing.
    for (int frame = 0; !condition(); frame += kStride) {
        if (frame >= kMostFrames) {
            std::string texts;
            for (const SeenObject& object : clients.front()->Scene().objects)
                texts += object.text.empty() ? "" : " | " + object.text;
            throw std::runtime_error("waited in vain; the client shows" + texts);
        }
        // The server runs on real time, so the frames must not race ahead of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 * kStride / kFramesPerSecond));
        for (DrivenClient* client : clients) {
            // The hook runs first, so that whatever it lets through is there for the frames that
            // follow.
            if (client->whileWaiting)
                client->whileWaiting();
            client->Step(kStride);
        }
    }
}

} // namespace Testing
