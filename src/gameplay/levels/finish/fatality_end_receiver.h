#pragma once

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/scene/component.h"

namespace knockabout {

/// Where a fatality's timeline hands back to the game. Every such timeline needs one.
class FatalityEndMarker final : public TimelineMarker {
public:
    bool IsRetroactive() const override { return true; }
};

/// Whether the timeline hands back to the game by itself.
inline bool HasFatalityEnd(const Timeline& timeline) {
    return std::ranges::any_of(timeline.Markers(), [](const TimedMarker& timed) {
        return dynamic_cast<const FatalityEndMarker*>(timed.Marker.get()) != nullptr;
    });
}

/// Hears that marker; it stands beside the timeline player.
class FatalityEndReceiver final : public Component, public ITimelineReceiver {
public:
    Event<> OnFatalityEnd;

    void OnMarker(const TimelineMarker& marker) override {
        if (dynamic_cast<const FatalityEndMarker*>(&marker)) OnFatalityEnd.Raise();
    }
};

}  // namespace knockabout
