#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace knockabout {

/// Sits beside an animator or a timeline player and turns the names of its clips' events into something that happens.
class AnimationEventHandler : public Component, public IAnimationEventReceiver {
public:
    /// A locked handler ignores every event.
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }

    virtual void OnEvent(std::string_view eventKey);
    void OnAnimationEvent(std::string_view name) final { OnEvent(name); }

protected:
    virtual void EventHandled(std::string_view /*eventKey*/) {}

    /// The first record with that `Key`, if any.
    template <class Record>
    static const Record* FindRecord(const std::vector<Record>& records, std::string_view key) {
        const auto found = std::ranges::find(records, key, &Record::Key);
        return found == records.end() ? nullptr : &*found;
    }

private:
    bool _isLocked = false;
};

/// Plays a sound effect for a key.
class AnimationSoundsEventHandler final : public AnimationEventHandler {
public:
    struct EventInfo {
        static void Describe(Fields<EventInfo>& fields);

        std::string Key;
        std::string Sound;
    };

    static void Describe(Fields<AnimationSoundsEventHandler>& fields);

private:
    void EventHandled(std::string_view eventKey) override;

    std::vector<EventInfo> _eventInfos;
};

/// Sends a key of the event bus for a key.
class AnimationKeysEventHandler final : public AnimationEventHandler {
public:
    struct EventInfo {
        static void Describe(Fields<EventInfo>& fields);

        std::string Key;
        std::string EventKey;
    };

    static void Describe(Fields<AnimationKeysEventHandler>& fields);

private:
    void EventHandled(std::string_view eventKey) override;

    std::vector<EventInfo> _infos;
};

/// Passes every key on to handlers on other objects; those on the animator's own object hear it anyway.
class AnimationGroupEventHandler final : public AnimationEventHandler {
public:
    static void Describe(Fields<AnimationGroupEventHandler>& fields);

private:
    void EventHandled(std::string_view eventKey) override;

    std::vector<Ref<AnimationEventHandler>> _handlers;
};

}  // namespace knockabout
