#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

using EventParameters = std::vector<std::any>;

/// A subscriber of the event bus. The class must also be an `Object`.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEvent(const std::string& eventKey, const EventParameters& pars) = 0;
};

/// A subscriber that content can refer to.
class EventHandlerBase : public Component, public IEventHandler {};

}  // namespace knockabout
