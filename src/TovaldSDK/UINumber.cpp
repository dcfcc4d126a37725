/*
 * Shows text as a row of child images by looking up each character in a fixed table of sprite
 * members. Children are reused from one value to the next: those not needed are deactivated, and a
 * longer text adds new ones.
 */
#include "TovaldSDK/UINumber.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/UI/Image.h"

namespace TovaldSDK {

using namespace Engine;

// `Bind` and `GetSprite` both walk this table, so a new character needs a sprite member, a row
// here and a larger array size.
const std::array<UINumber::Slot, 15> UINumber::kSlots{{
    {'0', "S_0", &UINumber::S_0},
    {'1', "S_1", &UINumber::S_1},
    {'2', "S_2", &UINumber::S_2},
    {'3', "S_3", &UINumber::S_3},
    {'4', "S_4", &UINumber::S_4},
    {'5', "S_5", &UINumber::S_5},
    {'6', "S_6", &UINumber::S_6},
    {'7', "S_7", &UINumber::S_7},
    {'8', "S_8", &UINumber::S_8},
    {'9', "S_9", &UINumber::S_9},
    {'.', "S_Dot", &UINumber::S_Dot},
    {':', "S_Colon", &UINumber::S_Colon},
    {'+', "S_Add", &UINumber::S_Add},
    {'-', "S_Minus", &UINumber::S_Minus},
    {'/', "S_Slash", &UINumber::S_Slash},
}};

void UINumber::Bind(Fields& fields)
{
    for (const Slot& slot : kSlots)
        fields(slot.name, this->*slot.sprite);
}

void UINumber::Created()
{
    m_Parent = Object().Get<HorizontalLayout>();
    m_Parent->controlChildSize = m_Parent->expandChildren = true;
    m_Content = Object().Get<SizeFitter>();
    m_Content->horizontal = true;
}

void UINumber::SetValue(std::string_view text)
{
    // Hiding all of them first leaves no remnant of a longer value: after "123", "45" keeps the
    // third child hidden.
    for (SceneObject& child : Object().Children())
        child.SetActive(false);
    if (text.empty())
        Log::Warning("传了一个空值");

    for (int position = 0; !text.empty(); ++position) {
        // `TakeCharacter` shortens `text`, so what `rest` has more than `text` is the character
        // just taken, which the error prints.
        const std::string_view rest = text;
        const auto code = static_cast<uint8_t>(TakeCharacter(text));
        SpritePtr sprite = GetSprite(code);
        if (!sprite) {
            Log::Error("没有配置这个字符多对应的图片：‘{0}’ ASCII：{1}", rest.substr(0, rest.size() - text.size()),
                       code);
            return;
        }
        Show(position, std::move(sprite));
    }
}

void UINumber::SetValue(int32_t value)
{
    SetValue(std::to_string(value));
}

void UINumber::SetValue(float value)
{
    // At most seven significant digits, without trailing zeros: 2.50 gives "2.5".
    SetValue(fmt::format("{:.7G}", value));
}

SpritePtr UINumber::GetSprite(uint8_t code) const
{
    for (const Slot& slot : kSlots) {
        if (slot.character == code)
            return this->*slot.sprite;
    }
    Log::Error("意料之外的字符：‘{0}’", code);
    return nullptr;
}

void UINumber::Show(int position, SpritePtr sprite)
{
    // Positions rise by one from 0, so at most one child is missing here, and the new one takes
    // exactly this position.
    if (position == Object().ChildCount())
        CreateObject("Character", &Object()).Add<Image>().preserveAspect = true;
    SceneObject& child = Object().Child(position);
    child.Get<Image>().sprite = std::move(sprite);
    child.SetActive(true);
}

} // namespace TovaldSDK
