#pragma once

#include "Engine/Scene/Routine.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class GameMode;
class GameWorld;

/// One step of a round. The rules say what happens; a task adds the time and the pictures.
class BaseRoundTask {
public:
    virtual ~BaseRoundTask() { m_Routine.Stop(); }

    virtual void Initialize(GameMode& match, GameWorld& world);
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// Stops it, finished or not. It can be initialised again.
    virtual void Destroy();

    bool IsInitialized() const { return m_IsInitialized; }
    bool IsFinish() const { return m_IsFinish; }
    void Finish() { m_IsFinish = true; }

protected:
    /// What it does from its initialisation on, as a routine of the scene that ends with the task.
    virtual Engine::Routine Run() { co_return; }

    GameMode* m_GameMode = nullptr;
    GameWorld* m_GameWorld = nullptr;

private:
    bool m_IsInitialized = false, m_IsFinish = false;
    Engine::RoutineHandle m_Routine;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
