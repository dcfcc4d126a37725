#pragma once

#include <cstdint>

namespace Engine {

/// Tells whether a Lifetime still lasts, also after it is gone. A default one watches nothing and is over.
class Watch {
public:
    Watch() = default;
    bool IsOver() const { return *m_Counter != m_Generation; }

private:
    friend class Lifetime;
    explicit Watch(const uint32_t* counter) : m_Counter(counter), m_Generation(*counter) {}

    static constexpr uint32_t kNothing = 1;
    const uint32_t* m_Counter = &kNothing;
    uint32_t m_Generation = 0;
};

/// A span of time that others can watch without keeping anything alive. Main thread only.
class Lifetime {
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch Observe() const { return Watch(m_Counter); }
    /// Ends it for all who watch now, and begins another.
    void Renew() { ++*m_Counter; }

private:
    uint32_t* m_Counter; // counters are reused but never freed, so a Watch cannot dangle
};

/// What a subscription, download or the like ends with: a scene object, a component, or a bare Lifetime.
class Owner {
public:
    Owner(const Lifetime& lifetime) : m_Watch(lifetime.Observe()) {}
    template <class T>
        requires requires(const T& owner) { owner.Existence(); }
    Owner(const T& owner) : Owner(owner.Existence())
    {}

    bool IsGone() const { return m_Watch.IsOver(); }

private:
    Watch m_Watch;
};

} // namespace Engine
