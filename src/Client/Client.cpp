#include "Client/Client.h"

#include "BrenkoGameSDK/ExchangePlatform.h"
#include "Engine/Scene/Scenes.h"

namespace Client {

void Register()
{
    BrenkoGameSDK::RegisterPlatformComponents();
}

void Start()
{
    Register();
    Engine::Scenes::Load(BrenkoGameSDK::ExchangePlatform::kFirstScene);
}

} // namespace Client
