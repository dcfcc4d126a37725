#pragma once

#include "Engine/Core/Names.h"

#include <stdexcept>
#include <string>

namespace Engine {

/// Base of the parts of the Runtime. There is at most one of each, and the engine's free functions reach it here.
template <class T>
class Service {
public:
    static T& Get()
    {
        if (!s_Current) [[unlikely]]
            ThrowAbsent();
        return static_cast<T&>(*s_Current);
    }
    static T* Find() { return static_cast<T*>(s_Current); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service()
    {
        if (s_Current)
            throw std::logic_error("there can be only one " + std::string(TypeName<T>()));
        s_Current = this;
    }
    ~Service() { s_Current = nullptr; }

private:
    // Kept apart so that Get, which every tick calls, is small enough to be inlined.
    [[noreturn, gnu::noinline]] static void ThrowAbsent()
    {
        throw std::logic_error(std::string(TypeName<T>()) + " is used while no Runtime exists");
    }

    static inline Service* s_Current = nullptr;
};

} // namespace Engine
