/*
 * Loads screens by name, opens them under the canvas and tracks the open ones in a stack.
 * SpawnUIScreen returns before the screen exists; the rest runs in the load callback, which opens
 * it, pushes it if asked and then hands it to the caller.
 */
#include "Games/PVE/BlockPuzzle/Shell/GameController.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Net/Reachability.h"
#include "Engine/Os/Device.h"
#include "Games/PVE/BlockPuzzle/Shell/ExtentionMethods.h"
#include "Games/PVE/BlockPuzzle/Singleton.h"

namespace BlockPuzzle {

using namespace Engine;

void GameController::Created()
{
    ClaimOrLeave(instance, *this);
}

void GameController::Started()
{
    Screen::Get().targetFrameRate = 60;
}

void GameController::SpawnUIScreen(const std::string& name, bool doAddToStack, ScreenCallback act)
{
    // The name and the callback are captured by copy because they are used after this call has
    // returned.
    Resources::LoadTemplateAsync(*this, "UIScreens/" + name, [=, this](const Template& source) {
        if (!source)
            return;
        SceneObject& screen = Open(*source, name);
        if (doAddToStack)
            PushWindow(screen);
        if (act)
            act(screen);
    });
}

SceneObject& GameController::Open(const SceneObject& source, const std::string& name)
{
    SceneObject& screen = Instantiate(source, UICanvas->Object());
    screen.SetName(name);
    // Clears any offset, scale and extra size saved with the template.
    screen.SetLocalPosition(Vec3(0));
    screen.SetLocalScale(1);
    screen.Rect().SetSizeDelta(Vec2(0));
    ExtentionMethods::OnWindowLoad(screen);
    screen.SetActive(true);
    return screen;
}

void GameController::PushWindow(SceneObject& window)
{
    // A window is listed once, even if pushed twice: GameOver pushes itself when created, and the
    // spawn that made it may push it again.
    if (std::find(WindowStack.begin(), WindowStack.end(), &window) == WindowStack.end())
        WindowStack.push_back(window);
}

SceneObject* GameController::PopWindow()
{
    SceneObject* top = PeekWindow();
    if (top)
        Log::Error("{}  pop", top->Name());
    // Tests the stack and not the top, so an entry whose window was destroyed is removed too,
    // though null is answered for it.
    if (!WindowStack.empty())
        WindowStack.pop_back();
    return top;
}

bool GameController::isInternetAvailable()
{
    return IsNetworkReachable();
}

} // namespace BlockPuzzle
