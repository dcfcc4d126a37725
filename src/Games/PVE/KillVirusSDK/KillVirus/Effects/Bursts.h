#pragma once

#include "Engine/Drawing/SpriteRenderer.h"

// Objects of the effect pool that play once, from the moment they are shown.
namespace KillVirus {

/// The mark of a bullet's hit. It shrinks from whatever scale its taker gives it.
class HitScaleEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void Activated() override;

    float duration = 0.15f;
    std::vector<Engine::SpritePtr> _hitSprites;
    Engine::Ref<Engine::SpriteRenderer> _hit;
    Engine::Ref<Engine::SceneObject> _star;
};

/// The blast of an explosive virus.
class ExplosiveEffect final : public Engine::Component {
    void Activated() override;
};

/// A piece of a burst virus.
class VirusFragmentEffect final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_spriteRenderer", _spriteRenderer); }
    void Initi(int index);

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

/// Throws fragments from an explosion, and gives them back when that is hidden.
class VirusFragmentMrg final : public Engine::Component {
public:
    void Initi(int index, int count);

private:
    void Deactivated() override;

    std::vector<Engine::Ref<VirusFragmentEffect>> _fragments;
};

/// Returns its object to the effect pool after a while.
class VirusAutoDespawn final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_delayTime", _delayTime); }

private:
    void Activated() override { _totalTime = 0; }
    void Tick() override;

    float _delayTime = 1;
    float _totalTime = 0;
};

} // namespace KillVirus
