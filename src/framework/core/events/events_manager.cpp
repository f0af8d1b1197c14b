/*
 * Keeps a list of handlers for each string key and passes a sent event to them in turn. Handlers
 * are held by reference, and those that no longer exist are skipped on sending and dropped at the
 * next Subscribe to that key.
 */
#include "framework/core/events/events_manager.h"

#include <algorithm>

namespace knockabout {

void EventsManager::Subscribe(const std::string& key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe) {
    std::vector<EventHandlerInfo>& handlers = _handlersDictionary[key];
    std::erase_if(handlers, [](const EventHandlerInfo& info) { return !info.Handler; });
    handlers.push_back({eventHandler, shouldAutoUnsubscribe});
}

void EventsManager::Unsubscribe(const std::string& key, const IEventHandler* eventHandler) {
    const auto entry = _handlersDictionary.find(key);
    if (entry == _handlersDictionary.end()) return;
    std::vector<EventHandlerInfo>& handlers = entry->second;
    const auto found =
        std::ranges::find_if(handlers, [&](const EventHandlerInfo& info) { return info.Handler == eventHandler; });
    // Removes one entry, so a handler subscribed twice needs two calls.
    if (found != handlers.end()) handlers.erase(found);
}

void EventsManager::Send(std::string key, const EventParameters& pars) {
    const auto entry = _handlersDictionary.find(key);
    if (entry == _handlersDictionary.end()) return;
    // Loops over a copy, because OnEvent may subscribe or unsubscribe and so change the list
    // itself.
    for (const EventHandlerInfo& info : std::vector(entry->second)) {
        if (info.Handler) info.Handler->OnEvent(key, pars);
    }
    std::erase_if(entry->second, [](const EventHandlerInfo& info) { return info.ShouldAutoUnsubscribe; });
}

}  // namespace knockabout
