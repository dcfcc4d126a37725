/*
 * Edits the text while focused and copies it to the label every LateTick, with a cursor that
 * blinks each second.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Engine/Os/Device.h"

namespace Engine {

void InputField::Bind(Fields& fields)
{
    fields("text", text);
    fields("label", m_Label);
}

void InputField::Focus(bool focused)
{
    // Counts only real changes, so a repeated press or deactivating an unfocused field leaves the
    // shared count of keyboard users balanced.
    if (std::exchange(m_Focused, focused) != focused)
        Screen::Get().keyboardUsers += focused ? 1 : -1;
}

void InputField::Edit()
{
    if (Input::KeyPressed(Key::Backspace))
        DropLastCharacter(text);
    text += Input::TypedText();

    if (Input::KeyPressed(Key::Return) || (Input::PointerPressed() && PointerRouter::Get().Holder() != this))
        Focus(false);
}

void InputField::LateTick()
{
    if (m_Focused)
        Edit();

    m_Label->text = text;
    if (m_Focused && glm::fract(Time::RealNow()) < 0.5)
        m_Label->text += '|';
}

} // namespace Engine
