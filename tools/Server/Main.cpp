/*
 * Reads the command line into the options, starts the server and holds the main thread until
 * SIGINT or SIGTERM arrives. An exception on the way is printed and ends the process with exit
 * code 1.
 */
#include "Server/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    Server::Options options;
    CLI::App app("A stand-in game server on 127.0.0.1. The next port up serves images, such as /icons/FLITWING.png.");
    // Images need the port above this one, so 65534 is the highest that still leaves room, with
    // 65535.
    app.add_option("--port", options.port, "0 for a free one")->capture_default_str()->check(CLI::Range(0, 65534));
    app.add_option("--duration", options.duration, "Play time of every game in seconds")->check(CLI::Range(0, 86400));
    app.add_option("--seed", options.seed, "Seed of every match");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Server::GameServer server(options);
        std::cout << "Listening on port " << server.Port() << "\nImages on port " << server.ImagePort() << std::endl;
        int received = 0;
        // Leaving the block after a signal destroys the server, and main then returns 0.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "brenko-server: " << error.what() << '\n';
        return 1;
    }
}
