#pragma once

namespace Tool {

/// Lets scenes and templates name the components of this folder.
void RegisterComponents();

} // namespace Tool
