#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Games/PVE/Mirtavo/Kit/Rules/Board.h"

namespace Mirtavo {

/// One candy on the screen. The board moves its object; its own flourishes move only the picture below that.
class CandyView final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    Candy Kind() const { return m_Kind; }
    Engine::Color Tint() const { return Look().tint; }
    void SetKind(Candy kind);

    /// Falls to that height, and is unseen for as long as it is well above the height `top`.
    Engine::Tween Drop(float y, float top, float delay);
    /// Swells, shrinks to nothing and leaves the scene.
    Engine::Tween Pop();

private:
    struct KindLook {
        void Bind(Engine::Fields& fields);

        Engine::SpritePtr sprite;
        Engine::Color tint; // of its crumbs and points
    };

    const KindLook& Look() const { return m_Looks[static_cast<size_t>(m_Kind)]; }
    void Land();

    Engine::Ref<Engine::Image> m_Picture;
    std::array<KindLook, kCandyKinds> m_Looks;
    float m_Gravity = 7000; // pixels per second squared
    Candy m_Kind = Candy::Heart;
};

} // namespace Mirtavo
