#pragma once

#include "Engine/Content/Handles.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

#include <functional>
#include <optional>
#include <span>
#include <variant>

namespace Engine {

/// What a `Bind` lists its authored fields to. A field is a bool, a number, a string, a vector, a colour, a resource
/// handle, an `enum class`, a `Ref`, a record with a `Bind` of its own, or a vector, array or optional of these.
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value)
    {
        if (Enter(name)) {
            Visit(value);
            Leave();
        }
    }

    /// Offers an operation to authored events.
    virtual void Operation(std::string_view, const std::function<void()>&) {}

    /// Has a load fail if `check` throws, once every component of the tree has its fields.
    virtual void CheckWhenLinked(const std::function<void()>&) {}

    /// Visits a value that has no name, such as the whole of a table.
    template <class T>
    void Visit(T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Choice(static_cast<int>(value), kEnumNames<T>));
        } else if constexpr (requires { value.Bind(*this); }) {
            value.Bind(*this);
            EndRecord();
        } else {
            Plain(&value);
        }
    }

    template <class T>
    void Visit(std::vector<T>& list)
    {
        list.resize(Length(list.size()));
        VisitItems(std::span(list));
    }

    template <class T, size_t N>
    void Visit(std::array<T, N>& list)
    {
        if (Length(N) != N)
            throw std::invalid_argument("expected a list of " + std::to_string(N));
        VisitItems(std::span<T>(list));
    }

    template <class T>
    void Visit(std::optional<T>& value)
    {
        if (IsPresent(value.has_value()))
            Visit(value ? *value : value.emplace());
        else
            value.reset();
    }

    template <class T>
    void Visit(Ref<T>& reference)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            reference = Reference({reference.Get(), nullptr}, nullptr).object;
        } else {
            const Link link{reference ? &reference->Object() : nullptr, reference.Get()};
            const auto pick = [](SceneObject& object) -> Component& { return object.Get<T>(); };
            reference = static_cast<T*>(Reference(link, pick).component);
        }
    }

    using Value = std::variant<bool*, uint8_t*, int*, int64_t*, float*, double*, std::string*, Vec2*, Vec3*, Vec4*,
                               Color*, SpritePtr*, AudioClipPtr*, Template*>;

    /// The target of a `Ref`: an object, and one of its components unless the object itself is meant.
    struct Link {
        SceneObject* object = nullptr;
        Component* component = nullptr;
    };
    using ComponentPicker = Component& (*)(SceneObject&);

protected:
    ~Fields() = default;

    // Each of these is given the field's present state and answers its new one.
    virtual bool Enter(std::string_view) { return true; }
    virtual void EnterItem(size_t) {}
    virtual void Leave() {}
    virtual void EndRecord() {}
    virtual void Plain(Value) {}
    virtual int Choice(int value, std::span<const std::string_view>) { return value; }
    virtual size_t Length(size_t length) { return length; }
    virtual bool IsPresent(bool present) { return present; }
    virtual Link Reference(Link link, ComponentPicker) { return link; }

private:
    template <class T>
    void VisitItems(std::span<T> items)
    {
        for (size_t i = 0; i < items.size(); ++i) {
            EnterItem(i);
            Visit(items[i]);
            Leave();
        }
    }
};

} // namespace Engine
