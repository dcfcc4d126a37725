#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The client's log, written to standard error. Any thread may use it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below `level` are no longer printed. Recorders still get them.
void PrintFrom(Level level);

/// From now on this text is masked wherever a line holds it, in place of the secret before it. One of fewer than six
/// bytes is not, since it would match ordinary words and numbers.
void Conceal(std::string secret);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps the lines of one level for as long as it lives.
class Recorder {
public:
    explicit Recorder(Level level);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The lines since the last call.
    std::vector<std::string> Take();

private:
    friend void Write(Level, std::string_view);

    Level m_Level;
    std::vector<std::string> m_Lines;
};

} // namespace Engine::Log
