#pragma once

#include "Engine/UI/Pointer.h"
#include "Engine/UI/Text.h"

namespace Engine {

/// One line of typed text, shown on a left-aligned label. A press on it takes the keyboard; Return or a press
/// elsewhere gives it up.
class InputField final : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    std::string text;

private:
    void PointerPressed(Vec2) override { Focus(true); }
    void LateTick() override;
    void Deactivated() override { Focus(false); }

    void Focus(bool focused);
    void Edit();

    Ref<Text> m_Label;
    bool m_Focused = false;
};

} // namespace Engine
