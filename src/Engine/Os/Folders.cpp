/*
 * Asks SDL for the folders and turns its C strings into owned ones.
 */
#include "Engine/Os/Folders.h"

#include <SDL_filesystem.h>

namespace Engine {
namespace {

std::string Adopted(char* path)
{
    // SDL returns null on failure, which becomes the empty string.
    std::string text = path ? path : "";
    SDL_free(path);
    return text;
}

} // namespace

std::string ProgramFolder()
{
    return Adopted(SDL_GetBasePath());
}

std::string AssetFolder()
{
    return ProgramFolder() + "../Assets";
}

std::string UserDataFolder()
{
    return Adopted(SDL_GetPrefPath("", "Brenko"));
}

} // namespace Engine
