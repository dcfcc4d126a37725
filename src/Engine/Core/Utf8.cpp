/*
 * Decodes and cuts UTF-8 text byte by byte, telling where a character starts by the top two bits
 * alone, so that broken input still moves forward.
 */
#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine {
namespace {

bool BeginsCharacter(char byte)
{
    return (byte & 0xc0) != 0x80;
}

} // namespace

char32_t TakeCharacter(std::string_view& text)
{
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);

    // The leading ones count the bytes: 0xe2 has three. A stray continuation byte has one, hence
    // the refusal below.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays, since it may begin the next character.
        if (text.empty() || BeginsCharacter(text.front()))
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view FirstCharacters(std::string_view text, int count)
{
    // With a count of 2 the cut falls before the third starting byte.
    const auto cut =
        std::find_if(text.begin(), text.end(), [&](char byte) { return BeginsCharacter(byte) && count-- <= 0; });
    return {text.begin(), cut};
}

void DropLastCharacter(std::string& text)
{
    while (!text.empty() && !BeginsCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace Engine
