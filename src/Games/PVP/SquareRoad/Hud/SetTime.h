#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace BrenkoGameSDK::Games::SquareRoad {

/// Shows the last two digits of a number as pictures.
class SetTime final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override
    {
        fields("Shi", Shi);
        fields("Ge", Ge);
        fields("time", time);
        fields("Num", Num);
    }

    void SetValue(int value)
    {
        value = std::max(value, 0);
        Shi->sprite = Num[value / 10 % 10];
        Ge->sprite = Num[value % 10];
    }

    Engine::Ref<Engine::Image> Shi, Ge; // tens and units
    Engine::Ref<Engine::Text> time;
    std::array<Engine::SpritePtr, 10> Num;
};

} // namespace BrenkoGameSDK::Games::SquareRoad
