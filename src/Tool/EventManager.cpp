/*
 * Each event type has one shared list of plain listener pointers. The first subscription creates
 * the list and the last removal drops it from the map. A listener's destructor goes through the
 * whole map, so no pointer to it stays behind.
 */
#include "Tool/EventManager.h"

#include <algorithm>

namespace Tool {

IEventListenerBase::~IEventListenerBase()
{
    auto& lists = EventManager::_subscribersList;
    // The iterator moves on before the call, since Remove may erase the entry it stood on.
    for (auto entry = lists.begin(); entry != lists.end();)
        EventManager::Remove((entry++)->first, *this);
}

bool EventManager::SubscriptionExists(std::type_index type, const IEventListenerBase& receiver)
{
    const auto listeners = ListenersOf(type);
    return listeners && std::ranges::find(*listeners, &receiver) != listeners->end();
}

std::shared_ptr<EventManager::Listeners> EventManager::ListenersOf(std::type_index type)
{
    const auto entry = _subscribersList.find(type);
    return entry == _subscribersList.end() ? nullptr : entry->second;
}

void EventManager::Add(std::type_index type, IEventListenerBase& listener)
{
    if (SubscriptionExists(type, listener))
        return;
    std::shared_ptr<Listeners>& listeners = _subscribersList[type];
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    listeners->push_back(&listener);
}

void EventManager::Remove(std::type_index type, const IEventListenerBase& listener)
{
    const auto listeners = ListenersOf(type);
    if (!listeners)
        return;
    std::erase(*listeners, &listener);
    // A TriggerEvent still walking this list keeps it alive, finds its size to be 0 and ends.
    if (listeners->empty())
        _subscribersList.erase(type);
}

} // namespace Tool
