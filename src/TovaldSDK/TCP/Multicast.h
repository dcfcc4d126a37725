#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace TovaldSDK::TCP {

/// Handlers that any thread may add, remove and call. They are called in the order in which they were added.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns the key for `Remove`.
    int Add(Handler handler)
    {
        const std::lock_guard lock(m_Mutex);
        m_Handlers.emplace(++m_LastKey, std::move(handler));
        return m_LastKey;
    }

    /// Waits for a call that another thread has under way, so the handler's captures may die afterwards.
    void Remove(int key)
    {
        const std::lock_guard lock(m_Mutex);
        m_Handlers.erase(key);
    }

    void operator()(Args... args)
    {
        const std::lock_guard lock(m_Mutex);
        // A handler may add or remove handlers, itself too.
        for (auto next = m_Handlers.begin(); next != m_Handlers.end();) {
            const auto [key, handler] = *next;
            handler(args...);
            next = m_Handlers.upper_bound(key);
        }
    }

private:
    std::recursive_mutex m_Mutex;
    std::map<int, Handler> m_Handlers;
    int m_LastKey = 0;
};

} // namespace TovaldSDK::TCP
