#pragma once

#include <string>

namespace Engine {

/// The folder of the running program, with a closing slash.
std::string ProgramFolder();
/// The baked assets, which lie beside the program's folder.
std::string AssetFolder();
/// Where this user's applications keep their data; empty if the system has no such place.
std::string UserDataFolder();

} // namespace Engine
