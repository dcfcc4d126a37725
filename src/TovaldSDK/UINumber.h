#pragma once

#include "Engine/UI/Layout.h"

namespace TovaldSDK {

/// Shows a number as a row of pictures, one child for each character. Its object also needs a HorizontalLayout and a
/// SizeFitter.
class UINumber final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// The row ends, with an error, at a character that has no picture.
    void SetValue(std::string_view text);
    void SetValue(int32_t value);
    void SetValue(float value);

    /// Null for an empty slot, and, with an error, for a character that has no slot.
    Engine::SpritePtr GetSprite(uint8_t code) const;

private:
    void Created() override;
    void Show(int position, Engine::SpritePtr sprite);

    Engine::SpritePtr S_0, S_1, S_2, S_3, S_4, S_5, S_6, S_7, S_8, S_9, S_Dot, S_Colon, S_Add, S_Minus, S_Slash;
    Engine::Ref<Engine::HorizontalLayout> m_Parent;
    Engine::Ref<Engine::SizeFitter> m_Content;

    struct Slot {
        char character;
        std::string_view name;
        Engine::SpritePtr UINumber::*sprite;
    };
    static const std::array<Slot, 15> kSlots;
};

} // namespace TovaldSDK
