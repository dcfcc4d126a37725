#pragma once

#include "Engine/Drawing/Graphic.h"

namespace KillVirus {

/// One picture, drawn several times at even turns about its pivot: a whole crown of spikes from a single spike.
class Rosette final : public Engine::Graphic {
public:
    void Bind(Engine::Fields& fields) override;
    void Draw(Engine::Painter& painter) override;
    Engine::Box Bounds() const override;
    const Engine::Sprite* ShownSprite() const override { return sprite.get(); }

    Engine::SpritePtr sprite;
    int count = 1;
    /// Adds the mirror image of each copy.
    bool mirrored = false;

private:
    Engine::Box PictureArea() const;
};

} // namespace KillVirus
