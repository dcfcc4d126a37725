#pragma once

#include "Engine/Content/Fields.h"

/// What all fruits of one level have in common.
struct Item {
    void Bind(Engine::Fields& fields)
    {
        fields("Lv", Lv);
        fields("Mass", Mass);
        fields("Score", Score);
        fields("sprite", sprite);
        fields("Scale", Scale);
        fields("Juice", Juice);
        fields("EpicFX", EpicFX);
    }

    int Lv = 0;
    int Mass = 1;
    int Score = 0; // for making one by a merge
    Engine::SpritePtr sprite;
    float Scale = 1;
    Engine::Color Juice; // of the splash when one is made
    Engine::Template EpicFX;
};
