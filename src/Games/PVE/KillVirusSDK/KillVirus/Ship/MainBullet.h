#pragma once

#include "Engine/Content/Fields.h"

namespace KillVirus {

/// Spreads a bullet of the main gun to its lane while it flies up.
class VirusPlayerBulletMove final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    void InitiDir(float borderX, bool isSector);

private:
    void Tick() override;

    float _speed = 0;
    float _threshold = 0;   // the height above which it is spent
    bool _isSector = false; // still spreading
    float _totalTime = 0;
    float _startX = 0, _borderX = 0;
};

/// Spends a bullet of the main gun on the first virus that it touches.
class VirusBulletDamage final : public Engine::Component {
public:
    void Initi(int damageValue) { _damageValue = damageValue; }

private:
    void TriggerEntered(Engine::Collider& other) override;

    int _damageValue = 0;
};

} // namespace KillVirus
