#pragma once

namespace Engine {

class Runtime;

/// Runs the engine in a window until that is closed or the process is told to end. The host is the parent process:
/// its calls are the lines of standard input, and the client's are the lines of standard output.
/// Throws if there is no display.
void RunOnDesktop(Runtime& runtime, const char* title);

} // namespace Engine
