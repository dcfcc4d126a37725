#include "Client/Client.h"

#include "Engine/Scene/Scenes.h"

namespace Client {

void Register() {}

void Start()
{
    Register();
    Engine::Scenes::Load("Assets/Brenko_Platform/Scenes/Empty");
}

} // namespace Client
