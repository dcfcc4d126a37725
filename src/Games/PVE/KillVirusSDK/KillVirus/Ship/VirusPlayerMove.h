#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Events.h"
#include "Games/PVE/KillVirusSDK/KillVirus/Common/Listener.h"

namespace KillVirus {

/// Lets a finger that comes down on the ship drag it about the play area.
class VirusPlayerMove final
    : public Listener<Engine::Component, FirstByteClick1DownEvent, FirstByteClick2DownEvent, FirstByteClick3DownEvent,
                      FirstByteClick4DownEvent, FirstByteClick1UpEvent, FirstByteClick2UpEvent, FirstByteClick3UpEvent,
                      FirstByteClick4UpEvent> {
public:
    void Bind(Engine::Fields& fields) override;

    /// Forgets the held keys and any slow-down.
    void OnAwake();
    void OnUpdate();
    void Decelerate() { _isSlowDown = true; }
    void Recover() { _isSlowDown = false; }

    // Steering by the arrow keys, which the ship does not use.
    static void PollKeys();
    void KeyMove();
    void OnEvent(FirstByteClick1DownEvent) override { _isLeft = true; }
    void OnEvent(FirstByteClick2DownEvent) override { _isRight = true; }
    void OnEvent(FirstByteClick3DownEvent) override { _isUp = true; }
    void OnEvent(FirstByteClick4DownEvent) override { _isDown = true; }
    void OnEvent(FirstByteClick1UpEvent) override { _isLeft = false; }
    void OnEvent(FirstByteClick2UpEvent) override { _isRight = false; }
    void OnEvent(FirstByteClick3UpEvent) override { _isUp = false; }
    void OnEvent(FirstByteClick4UpEvent) override { _isDown = false; }

    /// Only the keys change it.
    Engine::Vec3 MoveDirection = Engine::kRight;
    bool IsControl = false;

private:
    void Drag();
    void PlaceInBox(Engine::Vec2 position);

    float xmoveSpeed = 0, ymoveSpeed = 0;
    bool _isLeft = false, _isRight = false, _isUp = false, _isDown = false;
    bool _isSlowDown = false;
    bool _isTouchOn = false; // the present press began on the ship
    float _multiplier = 1;
};

} // namespace KillVirus
