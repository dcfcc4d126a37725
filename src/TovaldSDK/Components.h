#pragma once

namespace TovaldSDK {

/// Lets scenes and templates name the components of this folder.
void RegisterComponents();

} // namespace TovaldSDK
