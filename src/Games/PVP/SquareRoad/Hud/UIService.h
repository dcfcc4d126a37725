/*
 * Declares the HUD of one match. The constructor finds the parts, Initialize fills them, and the
 * other methods refresh them until Destroy takes the scene object away.
 */
#pragma once

#include "Engine/UI/Canvas.h"
#include "Games/PVP/SquareRoad/Hud/UserUI.h"
#include "Games/PVP/SquareRoad/Rules/MatchSetting.h"

namespace BrenkoGameSDK::Games::SquareRoad {

class SquareRoadGameMgr;

/// The HUD. The local player's panel is the lower one.
class UIService {
public:
    explicit UIService(const GameMode& match);

    void Initialize(GameMode& match, const SquareRoadGameMgr& owner);
    // GameMode calls this before it drops the object.
    void Destroy();
    void OnUpdate(GameMode& match, float deltaTime);

    void SetName(const SquareRoadGameMgr& owner);
    void SetHead(const SquareRoadGameMgr& owner);
    void UpdateRound(GameMode& match);
    void UpdateHP(GameMode& match);
    void UpdateTime(int seconds);

private:
    Engine::Ref<Engine::SceneObject> m_Root;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::Text> m_RemainRoundText, CountdownTime;
    // Named by side and not by place on the screen.
    UserUI m_HomeUI, m_AwayUI;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
