#pragma once

#include "framework/animation/animation_event_handlers.h"

namespace knockabout {

class EffectSpawner;

/// Spawns an effect for the key of a clip's event.
class AnimationEffectEventHandler final : public AnimationEventHandler {
public:
    struct EventInfo {
        static void Describe(Fields<EventInfo>& fields);

        std::string Key;
        Ref<EffectSpawner> Effect;
    };

    static void Describe(Fields<AnimationEffectEventHandler>& fields);

private:
    void EventHandled(std::string_view eventKey) override;

    std::vector<EventInfo> _eventInfos;
};

}  // namespace knockabout
