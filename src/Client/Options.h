#pragma once

#include "Engine/Runtime.h"

namespace CLI {
class App;
}

namespace Client {

/// Adds `--size` and `--data-dir`, which fill in `options`, to a program's command line.
void AddOptions(CLI::App& app, Engine::RuntimeOptions& options);

} // namespace Client
