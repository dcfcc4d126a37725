#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Tool {

class IEventListenerBase {
public:
    /// Ends whatever subscriptions are left.
    virtual ~IEventListenerBase();
};

/// A class may listen to several kinds of event, and subscribes to each on its own.
template <class T>
class IEventListener : public virtual IEventListenerBase {
public:
    virtual void OnEvent(T eventType) = 0;
};

/// The event bus: it calls the listeners of an event's type at once, in the order they subscribed. Main thread only.
class EventManager {
public:
    /// Subscribing again changes nothing.
    template <class T>
    static void AddListener(IEventListener<T>& listener)
    {
        Add(typeid(T), listener);
    }

    template <class T>
    static void RemoveListener(IEventListener<T>& listener)
    {
        Remove(typeid(T), listener);
    }

    /// Walks the live list by position. So a listener that is added meanwhile is called too, and one that removes
    /// itself makes the next one miss the event. A listener's exception reaches the caller.
    template <class T>
    static void TriggerEvent(T newEvent)
    {
        const std::shared_ptr<const Listeners> listeners = ListenersOf(typeid(T));
        for (size_t i = 0; listeners && i < listeners->size(); ++i) {
            if (auto* listener = dynamic_cast<IEventListener<T>*>((*listeners)[i]))
                listener->OnEvent(newEvent);
        }
    }

    static bool SubscriptionExists(std::type_index type, const IEventListenerBase& receiver);

private:
    friend class IEventListenerBase;
    using Listeners = std::vector<IEventListenerBase*>;

    static std::shared_ptr<Listeners> ListenersOf(std::type_index type);
    static void Add(std::type_index type, IEventListenerBase& listener);
    static void Remove(std::type_index type, const IEventListenerBase& listener);

    /// No list is empty. They are shared so that one that is dropped outlasts the walk over it.
    static inline std::map<std::type_index, std::shared_ptr<Listeners>> _subscribersList;
};

/// `EventRegister::EventStartListening<TipEvent>(*this)`, usually when a component is activated.
class EventRegister {
public:
    template <class T>
    static void EventStartListening(IEventListener<T>& caller)
    {
        EventManager::AddListener(caller);
    }

    template <class T>
    static void EventStopListening(IEventListener<T>& caller)
    {
        EventManager::RemoveListener(caller);
    }
};

} // namespace Tool
