#pragma once

#include "Engine/UI/Canvas.h"

namespace BlockPuzzle {

/// Creates the screens on the scene's canvas, and keeps a stack of those that are open.
class GameController final : public Engine::Component {
public:
    using ScreenCallback = std::function<void(Engine::SceneObject& screen)>;

    static inline Engine::Ref<GameController> instance;

    void Bind(Engine::Fields& fields) override { fields("UICanvas", UICanvas); }

    /// The screen arrives in the next frame. Without a template of that name, nothing does and `act` is not called.
    void SpawnUIScreen(const std::string& name, bool doAddToStack, ScreenCallback act = {});

    void PushWindow(Engine::SceneObject& window);
    // These two answer null if the stack is empty, or its top has been destroyed.
    Engine::SceneObject* PopWindow();
    Engine::SceneObject* PeekWindow() const { return WindowStack.empty() ? nullptr : WindowStack.back().Get(); }

    static bool isInternetAvailable();

private:
    void Created() override;
    void Started() override;
    Engine::SceneObject& Open(const Engine::SceneObject& source, const std::string& name);

    Engine::Ref<Engine::Canvas> UICanvas;
    std::vector<Engine::Ref<Engine::SceneObject>> WindowStack;
};

} // namespace BlockPuzzle
