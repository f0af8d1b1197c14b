/*
 * Stores listeners in a list that is copied on write. A raise walks the list it started with, so a
 * callback may add, remove or clear without disturbing the loop. Listeners whose owner is gone are
 * skipped when raising and counting, and swept out by the next add.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace knockabout {
namespace {

int totalListeners = 0;

}  // namespace

struct EventBase::Listener {
    Listener(ObjectId owner, const MethodKey& method, Call call) : Owner(owner), Method(method), Run(std::move(call)) {
        ++totalListeners;
    }
    // A copied listener would lower the total twice after raising it once. Copied lists share
    // their listeners through pointers instead.
    Listener(const Listener&) = delete;
    ~Listener() { --totalListeners; }

    // The default id marks a listener without an owner, which never expires by itself.
    bool IsLive() const { return Owner == ObjectId{} || Object::Exists(Owner); }

    ObjectId Owner;
    MethodKey Method;
    Call Run;
};

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(Writable(), [&](const auto& listener) { return listener->Owner == owner->Id(); });
}

int EventBase::Count() const {
    return _listeners ? std::ranges::count_if(*_listeners, &Listener::IsLive) : 0;
}

int EventBase::TotalListeners() {
    return totalListeners;
}

void EventBase::AddListener(const Object* owner, const MethodKey& method, Call call) {
    Listeners& listeners = Writable();
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    listeners.push_back(std::make_shared<Listener>(owner ? owner->Id() : ObjectId{}, method, std::move(call)));
}

void EventBase::RemoveListener(const Object* owner, const MethodKey& method) {
    if (!_listeners) return;
    Listeners& listeners = Writable();
    // Searching from the back removes the latest of several equal adds.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->Owner == owner->Id() && listener->Method == method;
    });
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void EventBase::RaiseWith(void* arguments) const {
    const std::shared_ptr<const Listeners> listeners = _listeners;
    if (!listeners) return;
    for (const auto& listener : *listeners) {
        // Checked just before each call, since an earlier listener may have destroyed this one's
        // owner.
        if (listener->IsLive()) listener->Run(arguments);
    }
}

EventBase::Listeners& EventBase::Writable() {
    if (!_listeners) {
        _listeners = std::make_shared<Listeners>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<Listeners>(*_listeners);
    }
    return *_listeners;
}

}  // namespace knockabout
