#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of types and enumerators, read from the compiler's own spelling of a function's signature.
namespace Engine {

namespace Detail {

/// "... [T = Game::Ship]" gives "Game::Ship".
constexpr std::string_view TemplateArgument(std::string_view signature)
{
    const size_t start = signature.find(" = ") + 3;
    return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view Unqualified(std::string_view name)
{
    const size_t colon = name.substr(0, name.find('<')).rfind(':');
    return colon == name.npos ? name : name.substr(colon + 1);
}

template <auto Value>
constexpr std::string_view EnumeratorName()
{
    // A value without a name is spelled as a cast, "(Kind)7".
    const std::string_view name = Unqualified(TemplateArgument(__PRETTY_FUNCTION__));
    return name.find(')') == name.npos ? name : "";
}

template <class Enum, size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>)
{
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

} // namespace Detail

template <class T>
constexpr std::string_view QualifiedTypeName()
{
    return Detail::TemplateArgument(__PRETTY_FUNCTION__);
}

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName()
{
    return Detail::Unqualified(QualifiedTypeName<T>());
}

/// The names of an `enum class` by value, for the values 0 to 63; empty where a value has none.
template <class Enum>
    requires std::is_enum_v<Enum>
inline constexpr auto kEnumNames = Detail::EnumeratorNames<Enum>(std::make_index_sequence<64>());

template <class Enum>
constexpr std::string_view NameOf(Enum value)
{
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name)
{
    for (size_t value = 0; value < kEnumNames<Enum>.size(); ++value) {
        if (!name.empty() && kEnumNames<Enum>[value] == name)
            return static_cast<Enum>(value);
    }
    return std::nullopt;
}

} // namespace Engine
