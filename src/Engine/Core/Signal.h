#pragma once

#include "Engine/Core/Lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Keeps a plain class subscribed. Dropping or replacing it unsubscribes, also from inside the callback.
using Subscription = std::unique_ptr<Lifetime>;

/// Calls its listeners in the order they came. One that is added during a call waits for the next, and
/// any of them may disconnect the rest or destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal(Signal&&) = default;
    Signal& operator=(Signal&&) = default;
    ~Signal() { DisconnectAll(); }

    /// Listens for as long as `owner` exists.
    void Connect(Owner owner, Listener listener)
    {
        if (!m_Slots)
            m_Slots = std::make_shared<Slots>();
        if (m_Slots.use_count() == 1)
            std::erase_if(*m_Slots, [](const auto& slot) { return slot->owner.IsGone(); });
        m_Slots->push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
    }

    [[nodiscard]] Subscription Connect(Listener listener)
    {
        auto subscription = std::make_unique<Lifetime>();
        Connect(*subscription, std::move(listener));
        return subscription;
    }

    void DisconnectAll()
    {
        if (const std::shared_ptr<Slots> slots = std::move(m_Slots))
            slots->clear();
    }

    void operator()(Args... args)
    {
        const std::shared_ptr<Slots> slots = m_Slots;
        for (size_t i = 0, count = slots ? slots->size() : 0; i < count && i < slots->size(); ++i) {
            if (const std::shared_ptr<Slot> slot = (*slots)[i]; !slot->owner.IsGone())
                slot->listener(args...);
        }
    }

private:
    struct Slot {
        Owner owner;
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> m_Slots; // shared with the calls that are under way
};

} // namespace Engine
