/*
 * Turns an animation event's key into an effect by looking it up in the configured records and
 * spawning the match; a key without a record is ignored, so clips may raise events meant for other
 * handlers.
 */
#include "gameplay/effects/animation_effect_event_handler.h"

#include "engine/fields/fields.h"
#include "gameplay/effects/effects_utils.h"

namespace knockabout {

void AnimationEffectEventHandler::EventInfo::Describe(Fields<EventInfo>& fields) {
    fields.Add("key", &EventInfo::Key).Required();
    fields.Add("effect", &EventInfo::Effect).Required();
}

void AnimationEffectEventHandler::Describe(Fields<AnimationEffectEventHandler>& fields) {
    fields.Add("eventInfos", &AnimationEffectEventHandler::_eventInfos);
}

void AnimationEffectEventHandler::EventHandled(std::string_view eventKey) {
    if (const EventInfo* info = FindRecord(_eventInfos, eventKey)) EffectsUtils::Spawn(*info->Effect);
}

}  // namespace knockabout
