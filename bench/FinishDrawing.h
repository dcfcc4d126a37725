#pragma once

#include <SDL_video.h>

namespace Bench {

/// Presenting off screen only queues the work. SDL's software renderer, which has no context, is done already.
inline void FinishDrawing()
{
    if (SDL_GL_GetCurrentContext())
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

} // namespace Bench
