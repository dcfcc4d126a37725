#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Names.h"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowMissing(std::string_view typeName);

enum class Span { Existence, OneLife };

/// A weak reference. It reads as missing once its target is gone, and throws rather than dangles when used then.
/// Two references are equal when they reach the same target now, so all missing ones are equal.
template <class T, Span kSpan>
class BasicRef {
public:
    BasicRef() = default;
    BasicRef(std::nullptr_t) {}
    BasicRef(T& target) : m_Target(&target), m_Watch(WatchOf(target)) {}
    BasicRef(T* target) : m_Target(target), m_Watch(target ? WatchOf(*target) : Watch()) {}
    template <class U, Span kOtherSpan>
        requires std::convertible_to<U*, T*>
    BasicRef(const BasicRef<U, kOtherSpan>& other) : BasicRef(other.Get())
    {}

    T* Get() const { return m_Watch.IsOver() ? nullptr : m_Target; }
    explicit operator bool() const { return !m_Watch.IsOver(); }

    T& operator*() const
    {
        if (m_Watch.IsOver()) [[unlikely]]
            ThrowMissing(TypeName<T>());
        return *m_Target;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    template <class U, Span kOtherSpan>
    bool operator==(const BasicRef<U, kOtherSpan>& other) const
    {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Watch WatchOf(const T& target)
    {
        if constexpr (kSpan == Span::OneLife)
            return target.Life().Observe();
        else
            return target.Existence().Observe();
    }

    T* m_Target = nullptr;
    Watch m_Watch;
};

/// Refers to a scene object or component until it is destroyed.
template <class T>
using Ref = BasicRef<T, Span::Existence>;

/// Refers to the present life of a scene object or component: it also goes missing on the return to a pool.
template <class T>
using LifeRef = BasicRef<T, Span::OneLife>;

} // namespace Engine
