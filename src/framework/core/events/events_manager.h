#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/events/event_handler.h"
#include "framework/core/singletons/singleton.h"

namespace knockabout {

/// The event bus, for senders that cannot know their receiver: an animation, a touch area.
class EventsManager final : public Singleton<EventsManager> {
public:
    /// A handler subscribed twice receives each event twice. With `shouldAutoUnsubscribe` it leaves after the next one.
    void Subscribe(const std::string& key, IEventHandler* eventHandler, bool shouldAutoUnsubscribe = false);
    void Unsubscribe(const std::string& key, const IEventHandler* eventHandler);
    /// Reaches the handlers that are subscribed when it begins, in the order they subscribed.
    void Send(std::string key, const EventParameters& pars = {});

private:
    struct EventHandlerInfo {
        Ref<IEventHandler> Handler;
        bool ShouldAutoUnsubscribe = false;
    };

    std::map<std::string, std::vector<EventHandlerInfo>> _handlersDictionary;
};

}  // namespace knockabout
