#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/fields/type_info.h"
#include "engine/scene/component.h"

namespace knockabout {

/// Notes the clip events and timeline markers that reach its object, the latter by their type's name.
class EventRecorder final : public Component, public IAnimationEventReceiver, public ITimelineReceiver {
public:
    using Names = std::vector<std::string>;

    Names Heard;
    std::function<void(std::string_view)> React;

    void OnAnimationEvent(std::string_view name) override {
        Heard.emplace_back(name);
        Invoke(React, name);
    }
    void OnMarker(const TimelineMarker& marker) override { OnAnimationEvent(marker.GetTypeInfo()->Name); }
};

}  // namespace knockabout
