#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Drawing/SpriteRenderer.h"

namespace KillVirus {

/// Shows one of its backdrops, at random, on its object's sprite renderer.
class VirusBg final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("_bgSprites", _bgSprites); }

    void Initi(int index) { Object().Get<Engine::SpriteRenderer>().sprite = _bgSprites.at(index); }

private:
    void Started() override { Initi(Engine::Random::Int(0, static_cast<int>(_bgSprites.size()))); }

    std::vector<Engine::SpritePtr> _bgSprites;
};

} // namespace KillVirus
