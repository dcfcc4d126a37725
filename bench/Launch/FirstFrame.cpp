#include "../FinishDrawing.h"

#include <SDL_render.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

/// Preloaded into a program, this ends it at its first frame, once it has printed what memory it holds by then.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    Bench::FinishDrawing();

    long residentPages = 0;
    if (FILE* memory = std::fopen("/proc/self/statm", "r");
        memory && std::fscanf(memory, "%*d %ld", &residentPages) == 1)
        dprintf(STDOUT_FILENO, "%ld\n", residentPages * getpagesize());
    _exit(0);
}
