#pragma once

#include "Engine/Core/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Keeps a plain class subscribed. Dropping or replacing it unsubscribes, also from inside the callback.
using Subscription = std::unique_ptr<Lifetime>;

/// Calls its listeners in the order they came. One that is added during a call waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;

    /// Listens for as long as `owner` exists.
    void Connect(Owner owner, Listener listener)
    {
        if (m_CallDepth == 0)
            std::erase_if(m_Slots, [](const auto& slot) { return slot->owner.IsGone(); });
        m_Slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
    }

    [[nodiscard]] Subscription Connect(Listener listener)
    {
        auto subscription = std::make_unique<Lifetime>();
        Connect(*subscription, std::move(listener));
        return subscription;
    }

    void DisconnectAll() { m_Slots.clear(); }

    void operator()(Args... args)
    {
        const CallScope scope(m_CallDepth);
        for (size_t i = 0, count = m_Slots.size(); i < count && i < m_Slots.size(); ++i) {
            if (const std::shared_ptr<Slot> slot = m_Slots[i]; !slot->owner.IsGone())
                slot->listener(args...);
        }
    }

private:
    struct Slot {
        Owner owner;
        Listener listener;
    };

    struct CallScope {
        explicit CallScope(int& counter) : depth(++counter) {}
        ~CallScope() { --depth; }
        int& depth;
    };

    std::vector<std::shared_ptr<Slot>> m_Slots;
    int m_CallDepth = 0;
};

} // namespace Engine
