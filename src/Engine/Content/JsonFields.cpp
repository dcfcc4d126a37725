/*
 * Answers a `Bind` from JSON. A stack of levels follows the read: entering a field or an item
 * pushes its JSON, leaving pops it, and values come from the top. An exception leaves the stack as
 * it was at that moment, which is how `Read` can name the field at fault. Checks are put off with
 * a copy of the stack, so that they can name theirs once the whole tree is linked.
 */
#include "Engine/Content/JsonFields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Engine {
namespace {

void Expect(bool holds, std::string_view what)
{
    if (!holds)
        throw ContentError(fmt::format("expected {}", what));
}

template <class T>
void ReadValue(const Json& json, T& value)
{
    // Without this a number would be cut to fit: 300 in a `uint8_t` would become 44. A bool is
    // integral too, but has its own JSON type.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        Expect(json.is_number_integer() && std::in_range<T>(json.get<int64_t>()), "a whole number");
    json.get_to(value);
}

/// One number stands for all components, and a 3D vector may leave out z.
template <glm::length_t N>
void ReadValue(const Json& json, glm::vec<N, float>& vector)
{
    if (json.is_number()) {
        vector = glm::vec<N, float>(json.get<float>());
        return;
    }
    // With [1, 2] for a 3D vector the loop below runs twice, so z keeps the value that it had.
    Expect(json.is_array() && (json.size() == N || (N == 3 && json.size() == 2)), fmt::format("{} numbers", N));
    for (size_t i = 0; i < json.size(); ++i)
        vector[static_cast<int>(i)] = json[i];
}

void ReadValue(const Json& json, Color& color)
{
    if (json.is_array()) {
        Vec4 parts;
        ReadValue(json, parts);
        color = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    // "#ff8000" has seven characters and gains "ff", which makes it opaque.
    std::string text = json;
    if (text.size() == 7)
        text += "ff";
    unsigned rgba = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that `text[1]` exists. Parsing stops at the first character
    // that is no hex digit, so reaching the end proves all eight.
    Expect(text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, rgba, 16).ptr == end,
           "#rrggbb, #rrggbbaa or four numbers");
    // "#ff800080" splits into 0xff8000 and an alpha of 128 / 255, about 0.5.
    color = Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

template <class T>
void ReadResource(const Json& json, T& resource, T (Library::*find)(std::string_view), std::string_view kind)
{
    resource = json.is_null() ? nullptr : (Library::Get().*find)(json.get<std::string>());
    if (!resource && !json.is_null())
        throw ContentError(fmt::format("there is no {} {}", kind, json.dump()));
}

void ReadValue(const Json& json, SpritePtr& sprite)
{
    ReadResource(json, sprite, &Library::FindSprite, "picture");
}

void ReadValue(const Json& json, AudioClipPtr& clip)
{
    ReadResource(json, clip, &Library::FindClip, "sound");
}

void ReadValue(const Json& json, Template& source)
{
    ReadResource(json, source, &Library::FindTemplate, "template");
}

/// "." is the object itself. Any other path is tried on its children, then on all below it, and then in the same way
/// on each ancestor in turn.
SceneObject& Resolve(SceneObject& from, std::string_view path)
{
    if (path == ".")
        return from;

    // The nearest scope with a match decides. A direct child wins over deeper ones, so only two
    // deeper matches in the same scope are ambiguous, and a scope's own name counts last.
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* child = scope->FindChild(path))
            return *child;

        std::vector<SceneObject*> matches;
        scope->Walk([&](SceneObject& object) {
            if (SceneObject* child = object.FindChild(path))
                matches.push_back(child);
        });
        if (matches.size() > 1)
            throw ContentError(fmt::format("\"{}\" could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        if (!matches.empty())
            return *matches.front();
        if (scope->Name() == path)
            return *scope;
    }
    throw ContentError(fmt::format("there is no object \"{}\"", path));
}

} // namespace

// Levels keep pointers into `json` and views of its keys, so it must outlive these fields and
// their checks. The first level has no name and adds nothing to an error's path.
JsonFields::JsonFields(const Json& json, SceneObject* object) : m_Levels{{&json}}, m_Object(object) {}

void JsonFields::Read(const std::function<void(Fields&)>& read)
{
    try {
        read(*this);
    } catch (const std::exception& exception) {
        std::string field;
        // Levels "", "waves", "[2]" and "count" give "waves[2].count".
        for (const Level& level : m_Levels)
            field += (field.empty() || level.name.starts_with('[') ? "" : ".") + level.name;
        throw ContentError(field.empty() ? exception.what() : fmt::format("field \"{}\": {}", field, exception.what()));
    }
}

void JsonFields::ReadRecord(const std::function<void(Fields&)>& bind, std::initializer_list<std::string_view> ignored)
{
    m_Levels.back().claimedKeys = ignored;
    Read([&](Fields& fields) {
        bind(fields);
        // `bind` is called directly here, not through `Visit`, which would have ended the record
        // itself.
        EndRecord();
    });
}

void JsonFields::RunChecks()
{
    for (const auto& [levels, check] : m_Checks) {
        m_Levels = levels;
        Read([&](Fields&) { check(); });
    }
}

bool JsonFields::Enter(std::string_view name)
{
    // In JSON that is not an object nothing is found, so its fields all seem to be missing until
    // `EndRecord` reports it.
    const auto entry = Current().find(name);
    if (entry == Current().end())
        return false;
    // The claim belongs to the record, so it has to come before the field's own level is pushed.
    m_Levels.back().claimedKeys.push_back(entry.key());
    m_Levels.push_back({&*entry, entry.key()});
    return true;
}

void JsonFields::EnterItem(size_t index)
{
    m_Levels.push_back({&Current()[index], fmt::format("[{}]", index)});
}

void JsonFields::EndRecord()
{
    Expect(Current().is_object(), "an object");
    const auto& claimed = m_Levels.back().claimedKeys;
    for (const auto& entry : Current().items()) {
        if (std::find(claimed.begin(), claimed.end(), entry.key()) == claimed.end())
            throw ContentError(fmt::format("unknown field \"{}\"", entry.key()));
    }
}

void JsonFields::Plain(Value value)
{
    std::visit([this](auto* field) { ReadValue(Current(), *field); }, value);
}

int JsonFields::Choice(int, std::span<const std::string_view> names)
{
    const std::string name = Current();
    const auto found = std::find(names.begin(), names.end(), name);
    // An empty name marks a value that cannot be authored. It still takes up its index: with
    // "Left", "" and "Right", "Right" is 2.
    if (!name.empty() && found != names.end())
        return static_cast<int>(found - names.begin());

    std::string choices = "one of";
    for (const std::string_view each : names)
        choices += each.empty() ? "" : fmt::format(" {}", each);
    throw ContentError("expected " + choices);
}

size_t JsonFields::Length(size_t)
{
    Expect(Current().is_array(), "a list");
    return Current().size();
}

// An authored null empties an optional, while a missing key never gets this far and leaves it
// alone.
bool JsonFields::IsPresent(bool)
{
    return !Current().is_null();
}

Fields::Link JsonFields::Reference(Link, ComponentPicker pick)
{
    if (Current().is_null())
        return {};
    Expect(m_Object, "no reference to an object here");
    SceneObject& target = Resolve(*m_Object, Current().get<std::string>());
    return {&target, pick ? &pick(target) : nullptr};
}

} // namespace Engine
