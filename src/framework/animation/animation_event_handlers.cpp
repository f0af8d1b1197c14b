/*
 * Turns the names of animation events into sounds, bus keys or calls to further handlers. An event
 * enters through OnEvent, which checks the lock and then calls the EventHandled of the concrete
 * class. The sound and key handlers look the name up in their own records, where a name without a
 * record does nothing.
 */
#include "framework/animation/animation_event_handlers.h"

#include "engine/fields/fields.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events/events_manager.h"

namespace knockabout {

void AnimationEventHandler::OnEvent(std::string_view eventKey) {
    if (!_isLocked) EventHandled(eventKey);
}

void AnimationSoundsEventHandler::EventInfo::Describe(Fields<EventInfo>& fields) {
    fields.Add("key", &EventInfo::Key).Required();
    fields.Add("sound", &EventInfo::Sound).Required();
}

void AnimationSoundsEventHandler::Describe(Fields<AnimationSoundsEventHandler>& fields) {
    fields.Add("eventInfos", &AnimationSoundsEventHandler::_eventInfos);
}

void AnimationSoundsEventHandler::EventHandled(std::string_view eventKey) {
    if (const EventInfo* info = FindRecord(_eventInfos, eventKey)) SoundManager::Instance().PlaySfx(info->Sound);
}

void AnimationKeysEventHandler::EventInfo::Describe(Fields<EventInfo>& fields) {
    fields.Add("key", &EventInfo::Key).Required();
    fields.Add("eventKey", &EventInfo::EventKey).Required();
}

void AnimationKeysEventHandler::Describe(Fields<AnimationKeysEventHandler>& fields) {
    fields.Add("infos", &AnimationKeysEventHandler::_infos);
}

void AnimationKeysEventHandler::EventHandled(std::string_view eventKey) {
    if (const EventInfo* info = FindRecord(_infos, eventKey)) EventsManager::Instance().Send(info->EventKey);
}

void AnimationGroupEventHandler::Describe(Fields<AnimationGroupEventHandler>& fields) {
    fields.Add("handlers", &AnimationGroupEventHandler::_handlers);
}

// Goes through OnEvent, not EventHandled, so each member's own lock still counts, while a lock on
// the group keeps the group's events from all of them. Empty entries are skipped.
void AnimationGroupEventHandler::EventHandled(std::string_view eventKey) {
    for (AnimationEventHandler* handler : _handlers) {
        if (handler) handler->OnEvent(eventKey);
    }
}

}  // namespace knockabout
