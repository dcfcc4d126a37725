/*
 * Adds two options to the command line and checks the window size while parsing. The callbacks
 * hold `options` by reference, so it must outlive the parse.
 */
#include "Client/Options.h"

#include "Engine/Os/Folders.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace Client {
namespace {

Engine::Vec2 ParseSize(const std::string& text)
{
    constexpr int kShortest = 90, kLongest = 8192;
    int width = 0, height = 0;
    char cross = 0;
    std::istringstream stream(text);
    stream >> width >> cross >> height;
    // The end of the text must follow the height, so "540x960" passes and "540x960px" does not.
    // "540x" reaches the end as well, but leaves the height at 0, below the shortest side.
    if (!stream.eof() || cross != 'x' || std::min(width, height) < kShortest || std::max(width, height) > kLongest)
        throw CLI::ValidationError("--size", "expected a width and a height, as in 540x960");
    return {width, height};
}

} // namespace

void AddOptions(CLI::App& app, Engine::RuntimeOptions& options)
{
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
           "The window's size (default 540x960)")
        ->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Where preferences are kept (default: the user's data folder)")
        ->type_name("DIR");
    // Runs after the options are read, so the user's folder is looked up only if none was given.
    app.final_callback([&] {
        if (options.dataFolder.empty())
            options.dataFolder = Engine::UserDataFolder();
    });
}

} // namespace Client
