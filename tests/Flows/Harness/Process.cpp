/*
 * Starts a program from the test's own folder and talks to it in lines over one socket, which
 * serves as the child's input and output. ReadLine buffers whatever arrives beyond a line, and
 * Stop ends the child and collects its status once. ServerProcess builds on this and learns its
 * ports from the first two lines printed.
 */
#include "Flows/Harness/Process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace Testing {
namespace {

constexpr int kPatienceMilliseconds = 300'000;

std::vector<std::string> With(std::vector<std::string> options, const char* more)
{
    options.emplace_back(more);
    return options;
}

int LastNumber(const std::string& line)
{
    // Takes what follows the last space, so a line ending in " 4242" gives 4242. A line without a
    // space throws.
    return std::stoi(line.substr(line.rfind(' ')));
}

} // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments) : m_Program(program)
{
    std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> argv{file.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const bool showsLog = std::getenv("BRENKO_TEST_LOG");

    // Unlike a pipe, a socket can be written to a dead reader without a signal.
    int ends[2];
    // Both ends close on exec, but the copies that dup2 makes below stay open, so the program
    // keeps only its standard streams.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (m_Id = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "starting " + program);
    if (m_Id == 0) {
        // The child must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        if (!showsLog)
            dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        execv(argv[0], argv.data());
        // Leaves without running the parent's exit handlers or flushing its copied buffers.
        _exit(127);
    }
    // If this end stayed open here, ReadLine would never see the end of the stream when the child
    // dies.
    close(ends[1]);
    m_Socket = ends[0];
}

Process::~Process()
{
    Stop(SIGKILL);
    close(m_Socket);
}

void Process::WriteLine(const std::string& line)
{
    const std::string text = line + '\n';
    if (send(m_Socket, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text))
        throw std::runtime_error(m_Program + " no longer listens");
}

std::string Process::ReadLine()
{
    size_t end = m_Unread.find('\n');
    while (end == m_Unread.npos) {
        pollfd readable{m_Socket, POLLIN};
        // The limit of five minutes applies to each wait for bytes, not to the whole line.
        if (poll(&readable, 1, kPatienceMilliseconds) == 0)
            throw std::runtime_error(m_Program + " does not answer");
        char buffer[16 * 1024];
        const ssize_t count = read(m_Socket, buffer, sizeof buffer);
        if (count <= 0)
            throw std::runtime_error(fmt::format("{} has ended with status {}", m_Program, Stop()));
        m_Unread.append(buffer, count);
        // Only the new bytes are searched, as the earlier ones held no line end.
        end = m_Unread.find('\n', m_Unread.size() - count);
    }
    std::string line = m_Unread.substr(0, end);
    m_Unread.erase(0, end + 1);
    return line;
}

int Process::Stop(int signal)
{
    int status = 0;
    // Clearing the id makes a second call harmless: it signals nobody and returns 0.
    if (const pid_t id = std::exchange(m_Id, 0)) {
        shutdown(m_Socket, SHUT_WR);
        kill(id, signal);
        waitpid(id, &status, 0);
    }
    // A child killed by signal 9 gives 137, which cannot pass for a clean end.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Port 0 lets the system choose a free one, so servers can run side by side. The two lines must be
// read in this order.
ServerProcess::ServerProcess(std::vector<std::string> options)
    : m_Process("brenko-server", With(std::move(options), "--port=0")),
      m_Port(LastNumber(m_Process.ReadLine())),
      m_ImagePort(LastNumber(m_Process.ReadLine()))
{}

ServerProcess::~ServerProcess()
{
    EXPECT_EQ(m_Process.Stop(SIGTERM), 0) << "brenko-server did not end cleanly";
}

std::string ServerProcess::IconUrl(const std::string& game) const
{
    return fmt::format("http://127.0.0.1:{}/icons/{}.png", m_ImagePort, game);
}

} // namespace Testing
