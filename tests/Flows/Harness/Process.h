#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Testing {

/// One of the project's programs, spoken to in lines. Its log is shown if BRENKO_TEST_LOG is set; a sanitizer's
/// report is in its exit status either way. Whatever goes wrong throws, and so fails the test.
class Process {
public:
    /// `program` lies beside the test program.
    Process(const std::string& program, std::vector<std::string> arguments);
    /// Kills it, unless it has been stopped.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    std::string ReadLine();

    /// Ends its input, sends `signal` unless that is 0, and answers its exit status.
    int Stop(int signal = 0);

private:
    std::string m_Program;
    pid_t m_Id = 0;
    int m_Socket = -1; // its standard input and output
    std::string m_Unread;
};

/// brenko-server on a free port. It must end cleanly.
class ServerProcess {
public:
    /// Such as "--duration=30" or "--seed=7".
    explicit ServerProcess(std::vector<std::string> options = {});
    ~ServerProcess();

    int Port() const { return m_Port; }
    std::string IconUrl(const std::string& game) const;

private:
    Process m_Process;
    int m_Port, m_ImagePort;
};

} // namespace Testing
