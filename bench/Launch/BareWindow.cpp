#include <SDL.h>

// The least that a program does to show a frame with SDL: an empty one, or with "--picture" one that has a texture in
// it.
int main(int argc, char** argv)
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    SDL_RenderClear(renderer);
    if (argc > 1 && SDL_strcmp(argv[1], "--picture") == 0) {
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 32, 32);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    SDL_Quit();
}
