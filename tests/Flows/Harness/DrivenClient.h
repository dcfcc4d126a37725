#pragma once

#include "Engine/Core/Names.h"
#include "Flows/Harness/Process.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <ostream>

namespace Testing {

using Json = nlohmann::json;

/// An active object of the client's scene. Pixels count from the top left.
struct SeenObject {
    int id = 0;
    std::string path; // from the root, as in "/Canvas/Header/Exit"
    std::string text, sprite;
    float x = 0, y = 0; // its centre
    float width = 0, height = 0;
    Json components;
};

/// The client's scene at one moment, depth first.
struct SeenScene {
    /// The first object whose path ends like "Header/Exit".
    const SeenObject* Find(std::string_view path) const;
    /// What the last component of that type has in that field, if that is active.
    const SeenObject* Bound(const std::string& component, const std::string& field) const;

    std::vector<SeenObject> objects;
};

/// brenko-drive, and its host. It must end cleanly, and any error in its log that the test leaves untaken fails it.
class DrivenClient {
public:
    enum class Mode { Match = 2, Room = 3, Practice = 4 };
    friend void PrintTo(Mode mode, std::ostream* out) { *out << Engine::NameOf(mode); }

    /// `options` are such as "--size=540x1170" or "--seed=2". Its preferences start empty.
    explicit DrivenClient(const ServerProcess& server, std::vector<std::string> options = {"--seed=1"});
    ~DrivenClient();

    /// One command of docs/drive.md.
    Json Do(const Json& command);
    void Step(int frames = 1) { Do({{"do", "step"}, {"frames", frames}}); }
    void StepSeconds(double seconds);
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

    /// Sends the login record, and asks for a game. What the host has heard is forgotten.
    void Request(const std::string& game, Mode mode, const std::string& room = "666");
    /// Requests the game, and waits until it has started.
    void Play(const std::string& game, Mode mode = Mode::Practice);
    bool HasReported(std::string_view event) const;
    bool HasStarted() const { return HasReported("StartTrial"); }
    /// The `jsonData` of each return since the last request.
    const std::vector<std::string>& Returns() const { return m_Returns; }

    SeenScene Scene();
    bool Shows(std::string_view path) { return Scene().Find(path) != nullptr; }
    /// These two throw if there is no such active object.
    SeenObject Object(std::string_view path);
    SeenObject Bound(const std::string& component, const std::string& field);

    // Each of these steps the frames in which its input arrives.
    void Pointer(const char* state, float x, float y);
    void Click(const SeenObject& object);
    /// Lets a panel finish arriving, and clicks what it has in that field.
    void ClickBound(const std::string& component, const std::string& field);
    /// Presses the game's exit button, and confirms.
    void Quit();

    /// Steps at the pace of the wall clock until the condition holds. Throws after two minutes of that.
    void Await(const std::function<bool()>& condition) { AwaitAll({this}, condition); }
    void AwaitObject(std::string_view path);
    /// The same for clients that wait for each other.
    static void AwaitAll(const std::vector<DrivenClient*>& clients, const std::function<bool()>& condition);

    std::string token; // a player of its own at first
    int port;          // the server's at first
    /// Runs before each step of a wait.
    std::function<void()> whileWaiting;

private:
    void CallHost(int index, const Json& record);

    const ServerProcess& m_Server;
    std::filesystem::path m_DataFolder;
    Process m_Process;
    std::vector<std::string> m_Errors, m_Events, m_Returns;
};

} // namespace Testing
