#include "Server/GameServer.h"
#include "Support/ScratchFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace testing;
using nlohmann::json;

// The client as its users start it: in a window, with sound, in a fresh process each time. Its start is when a
// picture decoder and the audio device meet for the first time, and what a start gets wrong shows in its log.

namespace {

/// The fault that this finds needs a start's threads to run at the same moment, which a busier machine makes rarer.
constexpr int kLaunches = 50, kLaunchesAtOnce = 4;
constexpr auto kPatience = std::chrono::seconds(120); // a sanitizer's build starts slowly
constexpr auto kAfterLoad = std::chrono::milliseconds(500);

extern "C" char** environ;

/// One end of a pipe each, closed with it.
struct Pipe {
    Pipe()
    {
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
    }
    ~Pipe()
    {
        for (const int end : ends)
            if (end >= 0)
                close(end);
    }
    void Close(int which) { close(std::exchange(ends[which], -1)); }

    int ends[2];
};

/// A program beside the test program, started with these arguments and this environment. Its standard streams are
/// the given ends; it is killed with the test.
pid_t Spawn(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment,
            int input, int output, int errors)
{
    std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    if (program.find('/') == std::string::npos && !std::filesystem::exists(file))
        file = program; // from the PATH
    std::vector<char*> argv{file.data()}, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // Only what may be done between fork and exec in a process of many threads.
    const pid_t id = fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), "starting " + program);
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return id;
}

void Kill(pid_t id)
{
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

/// This process's environment, less the variables that choose a display and an audio device, plus `more`.
std::vector<std::string> EnvironmentWith(std::initializer_list<std::string> more)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("DISPLAY=") && !text.starts_with("SDL_VIDEODRIVER=") &&
            !text.starts_with("SDL_AUDIODRIVER="))
            environment.emplace_back(text);
    }
    environment.insert(environment.end(), more);
    return environment;
}

/// An X server without a screen, on a display that it chooses, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        Pipe ready;
        const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
        // The number of the display comes through a descriptor that the server must inherit.
        const int readyEnd = dup(ready.ends[1]);
        m_Id =
            Spawn("Xvfb", {"-displayfd", std::to_string(readyEnd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                  EnvironmentWith({}), devNull, devNull, devNull);
        close(readyEnd);
        close(devNull);
        ready.Close(1);

        std::string number;
        char digit;
        pollfd readable{ready.ends[0], POLLIN};
        while (poll(&readable, 1, 30'000) == 1 && read(ready.ends[0], &digit, 1) == 1 && digit != '\n')
            number += digit;
        if (number.empty()) {
            Kill(m_Id);
            throw std::runtime_error("Xvfb did not start");
        }
        name = ':' + number;
    }
    ~VirtualDisplay() { Kill(m_Id); }

    std::string name;

private:
    pid_t m_Id;
};

/// What one start of the client has logged, from its first line to a moment after the game's scene has loaded or
/// failed to.
struct Launch {
    std::vector<std::string> faults; // errors and sanitizers' reports
    bool reachedTheGame = false;
};

Launch LaunchClient(const std::string& game, const Server::GameServer& server, const std::string& display,
                    const std::string& dataFolder)
{
    Pipe input, errors;
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t id =
        Spawn("brenko-client", {"--data-dir", dataFolder},
              EnvironmentWith({"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"}), input.ends[0], devNull, errors.ends[1]);
    close(devNull);
    input.Close(0);
    errors.Close(1);

    const auto call = [&](int index, const json& record) {
        const std::string line = json{{"index", index}, {"jsonData", record.dump()}}.dump() + '\n';
        return write(input.ends[1], line.data(), line.size()) == std::ssize(line);
    };
    const json login{{"ip", "127.0.0.1"}, {"port", server.Port()}, {"token", fmt::format("launch-{}", id)}};
    const json practice{{"gameNo", game}, {"gameName", game}, {"gameIcon", server.IconUrl(game)}};
    Launch launch;
    if (!call(1, login) || !call(4, practice))
        launch.faults.push_back("the client did not take the host's calls");

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> end;
    std::string unread;
    for (Clock::time_point now = start; !end || now < *end; now = Clock::now()) {
        if (now - start > kPatience) {
            launch.faults.push_back("the client did not reach the game");
            break;
        }
        pollfd readable{errors.ends[0], POLLIN};
        if (poll(&readable, 1, 50) == 0)
            continue;
        char buffer[16 * 1024];
        const ssize_t count = read(errors.ends[0], buffer, sizeof buffer);
        if (count <= 0) {
            if (!end)
                launch.faults.push_back("the client ended before its game was loaded");
            break;
        }
        unread.append(buffer, count);
        for (size_t lineEnd; (lineEnd = unread.find('\n')) != unread.npos; unread.erase(0, lineEnd + 1)) {
            const std::string line = unread.substr(0, lineEnd);
            const bool isError = line.find(" E ") == 12; // after the time of day
            if (isError || line.find("Sanitizer") != line.npos)
                launch.faults.push_back(line);
            // A game's scene is loaded at its load or at its start, whichever the game chooses.
            const bool isGameScene = line.find(" I loaded Assets/Games/") == 12;
            if (!end && (isGameScene || line.find(" E loading ") == 12)) {
                launch.reachedTheGame = true;
                end = Clock::now() + kAfterLoad;
            }
        }
    }
    Kill(id);
    return launch;
}

class SoundLaunch : public TestWithParam<std::string> {
protected:
    Server::GameServer server{{.port = 0, .seed = 1}};
    VirtualDisplay display;
    Testing::ScratchFolder scratch;
};

TEST_P(SoundLaunch, LoadsTheGameEveryTime)
{
    std::mutex guard;
    std::vector<std::string> faults;
    int faultyLaunches = 0, games = 0;
    std::atomic<int> next = 0;
    std::vector<std::jthread> launchers;
    for (int i = 0; i < kLaunchesAtOnce; ++i) {
        launchers.emplace_back([&] {
            for (int launch = next++; launch < kLaunches; launch = next++) {
                const Launch result = LaunchClient(GetParam(), server, display.name, scratch / std::to_string(launch));
                const std::scoped_lock lock(guard);
                games += result.reachedTheGame;
                faultyLaunches += !result.faults.empty();
                faults.insert(faults.end(), result.faults.begin(), result.faults.end());
            }
        });
    }
    launchers.clear();

    EXPECT_EQ(games, kLaunches);
    EXPECT_EQ(faultyLaunches, 0) << "of " << kLaunches << " launches; the first of their faults:\n"
                                 << (faults.empty() ? "" : faults.front());
}

INSTANTIATE_TEST_SUITE_P(, SoundLaunch, Values("CANDY_MATCH", "VIRUS_SHOOTER"),
                         [](const auto& each) { return each.param; });

} // namespace
