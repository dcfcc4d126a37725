/*
 * Copies an object tree in two passes. The first makes the objects and components and pairs each
 * source with its twin; the second runs a source component's `Bind` to fill a tape, then the
 * twin's `Bind` to play it back. References have to wait for the second pass, as one may point to
 * an object that comes later in the tree. The copy lies outside the world until `Instantiate`
 * hands it over.
 */
#include "Engine/Content/Instantiate.h"

#include "Engine/Content/Fields.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

/// A component's fields in the order of its `Bind`: noted from the source, then played to the copy.
using Tape = std::vector<std::variant<Fields::Value, Fields::Link, size_t>>;

// Answers with the state that it is given, so visiting the source writes back what was there and
// meets just the items that it has.
class Recorder final : public Fields {
public:
    explicit Recorder(Tape& tape) : m_Tape(tape) {}

private:
    void Plain(Value value) override { Note(value); }
    // Enum values, lengths and presence share the `size_t` kind of entry: a filled optional notes
    // 1, a list of three notes 3.
    int Choice(int value, std::span<const std::string_view>) override { return static_cast<int>(Note<size_t>(value)); }
    size_t Length(size_t length) override { return Note(length); }
    bool IsPresent(bool present) override { return Note<size_t>(present); }
    Link Reference(Link link, ComponentPicker) override { return Note(link); }

    template <class T>
    T Note(T entry)
    {
        m_Tape.emplace_back(std::in_place_type<T>, entry);
        return entry;
    }

    Tape& m_Tape;
};

class TreeCopier final : public Fields {
public:
    // The pairs are not cleared between calls, so one copier serves for one tree.
    std::unique_ptr<SceneObject> Copy(const SceneObject& source)
    {
        std::unique_ptr<SceneObject> root = CopyStructure(source);
        for (const auto& [from, to] : m_Components) {
            m_Tape.clear();
            m_Played = 0;
            Recorder recorder(m_Tape);
            from->Bind(recorder);
            // Both runs of `Bind` must ask for the same things in the same order. The played
            // lengths and presence shape the twin's lists and optionals before their contents are
            // visited.
            to->Bind(*this);
        }
        return root;
    }

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& source)
    {
        auto copy = std::make_unique<SceneObject>(source.Name());
        m_Objects.emplace_back(&source, copy.get());
        copy->SetTag(source.Tag());
        copy->SetLayer(source.Layer());
        copy->SetActive(source.IsActive());
        copy->SetLocalPosition(source.LocalPosition());
        copy->SetLocalRotation(source.LocalRotation());
        copy->SetLocalScale(source.LocalScale());
        if (const RectTransform* rect = source.FindRect()) {
            copy->Rect().SetAnchors(rect->AnchorMin(), rect->AnchorMax());
            copy->Rect().SetPivot(rect->Pivot());
            copy->Rect().SetSizeDelta(rect->SizeDelta());
            copy->Rect().SetAnchoredPosition(rect->AnchoredPosition());
        }
        for (Component& component : source.Components()) {
            Component& twin = copy->Add(component.Type());
            twin.SetEnabled(component.IsEnabled());
            m_Components.emplace_back(&component, &twin);
        }
        for (const SceneObject& child : source.Children())
            copy->Adopt(CopyStructure(child));
        return copy;
    }

    void Plain(Value value) override
    {
        // The tape holds a pointer to the source's field, not its value, so the source must stay
        // in place until this is played.
        const Value source = Play<Value>();
        std::visit([&]<class T>(T* field) { *field = *std::get<T*>(source); }, value);
    }
    int Choice(int, std::span<const std::string_view>) override { return static_cast<int>(Play<size_t>()); }
    size_t Length(size_t) override { return Play<size_t>(); }
    bool IsPresent(bool) override { return Play<size_t>(); }
    Link Reference(Link, ComponentPicker) override
    {
        const Link link = Play<Link>();
        return {TwinOf(link.object, m_Objects), TwinOf(link.component, m_Components)};
    }

    template <class T>
    T Play()
    {
        // An entry of another kind, or a tape that has run out, throws here.
        return std::get<T>(m_Tape.at(m_Played++));
    }

    template <class T, class Pairs>
    static T* TwinOf(T* source, const Pairs& pairs)
    {
        // Null, and anything outside the tree, has no pair and comes back as it is.
        const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](auto& each) { return each.first == source; });
        return pair == pairs.end() ? source : pair->second;
    }

    std::vector<std::pair<const SceneObject*, SceneObject*>> m_Objects;
    std::vector<std::pair<Component*, Component*>> m_Components;
    Tape m_Tape;
    size_t m_Played = 0;
};

} // namespace

std::unique_ptr<SceneObject> CopyOf(const SceneObject& source)
{
    return TreeCopier().Copy(source);
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent)
{
    return World::Get().Add(CopyOf(source), parent);
}

SceneObject& Instantiate(const SceneObject& source, SceneObject& parent)
{
    return Instantiate(source, &parent);
}

SceneObject& Instantiate(const Template& source, SceneObject* parent)
{
    if (!source)
        ThrowMissing("template");
    return Instantiate(*source, parent);
}

SceneObject& Instantiate(const Template& source, SceneObject& parent)
{
    return Instantiate(source, &parent);
}

} // namespace Engine
