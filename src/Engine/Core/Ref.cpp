/*
 * Throws the error for a reference used without its target.
 */
#include "Engine/Core/Ref.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

void ThrowMissing(std::string_view typeName)
{
    throw std::logic_error(fmt::format("a missing {} was used", typeName));
}

} // namespace Engine
