#pragma once

#include "Engine/UI/Text.h"

namespace KillVirus {

/// A counter that coins fly into, and that catches up with the true number as they land.
class CoinCounter {
public:
    struct Flight {
        Engine::Vec2 start; // in the space of `coinParent`
        float bendAt;       // the share of the way at which the path bends
        float bend;         // how far to the right
        float speed;
    };

    void Bind(Engine::Fields& fields);

    /// Nothing flies, and nothing lands, if the pool has no coin.
    void Fly(const Flight& flight, std::function<void()> landed);
    /// One frame of it. Answers false, and does nothing, unless a coin has landed since it last caught up.
    bool CatchUp(int coins);
    bool IsCatchingUp() const { return _isLerp; }
    float Shown() const { return _lastCoin; }

    /// The plate's parent and `coinParent` must cover the same rectangle.
    Engine::Ref<Engine::SceneObject> _coinBg, coinParent;
    Engine::Ref<Engine::Text> _coinText;

private:
    float _lastCoin = 0;
    bool _isLerp = false;
};

} // namespace KillVirus
