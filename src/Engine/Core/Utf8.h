#pragma once

#include <string>
#include <string_view>

// UTF-8 text by characters. It may come from outside, and so need not be valid.
namespace Engine {

/// Takes the first character off a text that is not empty. A byte that is not UTF-8 gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// All of the text if it has no more than `count`.
std::string_view FirstCharacters(std::string_view text, int count);
/// An empty text stays so.
void DropLastCharacter(std::string& text);

} // namespace Engine
