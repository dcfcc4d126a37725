#include "Client/Client.h"
#include "Client/Options.h"
#include "Driver.h"
#include "Engine/Core/Random.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app("The game client without a window, on a stepped clock: one JSON command a line, one answer a line.");
    // It opens the speaker only when the environment names an audio driver, such as the one that needs no device.
    Engine::RuntimeOptions options{.audible = std::getenv("SDL_AUDIODRIVER") != nullptr};
    Client::AddOptions(app, options);
    app.add_option_function<uint32_t>("--seed", Engine::Random::Seed, "Seeds the engine's global generator");
    CLI11_PARSE(app, argc, argv);

    try {
        Engine::Runtime runtime(options);
        Drive::Driver driver(runtime);
        Client::Start();
        for (std::string line; std::getline(std::cin, line);)
            std::cout << driver.Answer(line) << std::endl;
        runtime.Quit();
    } catch (const std::exception& exception) {
        Engine::Log::Error("{}", exception.what());
        return 1;
    }
}
