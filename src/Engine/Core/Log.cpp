/*
 * Masks the concealed text in each line, then sends the line to the console and to the recorders
 * of its level. Write does this under the one mutex that also guards the secret, the list of
 * recorders and their lines. A Recorder joins that list when built and leaves it when destroyed.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

struct Outlets {
    Outlets() { console.set_pattern("%H:%M:%S.%e %L %v"); }

    std::mutex mutex;
    // This sink does no locking of its own, so log to it only with the mutex held.
    spdlog::logger console{"brenko", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Recorder*> recorders;
    std::string secret;
};

Outlets& TheOutlets()
{
    static Outlets outlets;
    return outlets;
}

spdlog::level::level_enum ToConsoleLevel(Level level)
{
    // In the order of Level, whose values index it.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

std::string Masked(std::string_view text, std::string_view secret)
{
    std::string line;
    // With the secret "abcdef", "x=abcdef;" becomes "x=***;". An empty secret would match at 0
    // forever, so it skips the loop.
    for (size_t at = 0; !secret.empty() && (at = text.find(secret)) != text.npos;) {
        line.append(text.substr(0, at)).append("***");
        text.remove_prefix(at + secret.size());
    }
    return line.append(text);
}

} // namespace

void Write(Level level, std::string_view text)
{
    Outlets& outlets = TheOutlets();
    const std::scoped_lock lock(outlets.mutex);
    const std::string line = Masked(text, outlets.secret);
    outlets.console.log(ToConsoleLevel(level), spdlog::string_view_t(line));
    for (Recorder* recorder : outlets.recorders) {
        if (recorder->m_Level == level)
            recorder->m_Lines.push_back(line);
    }
}

void PrintFrom(Level level)
{
    // Needs no lock, since spdlog keeps the level in an atomic.
    TheOutlets().console.set_level(ToConsoleLevel(level));
}

void Conceal(std::string secret)
{
    constexpr size_t kShortest = 6;
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().secret = secret.size() < kShortest ? "" : std::move(secret);
}

Recorder::Recorder(Level level) : m_Level(level)
{
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().recorders.push_back(this);
}

Recorder::~Recorder()
{
    const std::scoped_lock lock(TheOutlets().mutex);
    std::erase(TheOutlets().recorders, this);
}

std::vector<std::string> Recorder::Take()
{
    const std::scoped_lock lock(TheOutlets().mutex);
    return std::exchange(m_Lines, {});
}

} // namespace Engine::Log
