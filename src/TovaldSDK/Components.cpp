/*
 * Registers UINumber with the engine so that content can name it.
 */
#include "TovaldSDK/Components.h"

#include "Engine/Content/Registry.h"
#include "TovaldSDK/UINumber.h"

namespace TovaldSDK {

void RegisterComponents()
{
    Engine::RegisterComponents<UINumber>();
}

} // namespace TovaldSDK
