#pragma once

#include "Engine/Content/Fields.h"
#include "Games/PVE/BingGo/Rules/BingGoData.h"

namespace BINGGOGAME {

/// The art that the balls and the prop slots choose from.
class BingGoBuildRes final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override
    {
        fields("bingGoBallBg", bingGoBallBg);
        fields("bingGoProp", bingGoProp);
    }

    const Engine::Template& ArtOf(EBuffType type) const { return bingGoProp.at(static_cast<size_t>(type) - 1); }

    std::array<Engine::SpritePtr, kCardSize> bingGoBallBg; // by column
    std::array<Engine::Template, 3> bingGoProp;            // G, ScoreDouble, Diamond
};

} // namespace BINGGOGAME
