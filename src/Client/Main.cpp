/*
 * Reads the command line, creates the runtime, starts the client and runs it in a desktop window.
 * An exception from any step after parsing is logged and gives exit code 1.
 */
#include "Client/Client.h"
#include "Client/Options.h"
#include "Engine/Core/Log.h"
#include "Engine/Os/Desktop.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app("The game client. It takes its host's calls on standard input and answers on standard output.");
    Engine::RuntimeOptions options{.audible = true};
    Client::AddOptions(app, options);
    // Returns from `main` on a bad option or a call for help, before any runtime exists.
    CLI11_PARSE(app, argc, argv);

    try {
        Engine::Runtime runtime(options);
        Client::Start();
        Engine::RunOnDesktop(runtime, "Brenko");
    } catch (const std::exception& exception) {
        Engine::Log::Error("{}", exception.what());
        return 1;
    }
}
