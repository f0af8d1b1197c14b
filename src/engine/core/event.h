#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace knockabout {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener that `owner` added.
    void RemoveAll(const Object* owner);
    void Clear() { _listeners.reset(); }
    /// Listeners whose object is gone do not count.
    int Count() const;

    /// How many listeners all events hold; the long runs watch it for leaks.
    static int TotalListeners();

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void AddListener(const Object* owner, const MethodKey& method, Call call);
    void RemoveListener(const Object* owner, const MethodKey& method);
    void RaiseWith(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    Listeners& Writable();

    // Shared with the raises under way, and copied when it changes during one.
    std::shared_ptr<Listeners> _listeners;
};

/// A multicast callback. A raise reaches the listeners that were there when it began, in the order they were added,
/// and skips those whose object is gone. A listener added twice is called twice.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* object, Method method) {
        Listen(object, KeyOf(method), [object, method](Args... args) { (object->*method)(args...); });
    }

    /// A function that is dropped with `owner`, or by `RemoveAll(owner)`.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void Add(const Object* owner, Function function) {
        Listen(owner, {}, std::move(function));
    }

    /// A function that stays until the event is cleared.
    template <class Function>
    void Add(Function function) {
        Listen(nullptr, {}, std::move(function));
    }

    /// Undoes one `Add` of this object and method; nothing when there was none.
    template <class Method>
    void Remove(const Object* object, Method method) {
        RemoveListener(object, KeyOf(method));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        RaiseWith(&arguments);
    }

    /// For events that happen once. The event must outlive the call.
    void RaiseAndClear(Args... args) {
        Raise(args...);
        Clear();
    }

private:
    template <class Function>
    void Listen(const Object* owner, const MethodKey& method, Function function) {
        AddListener(owner, method, [function = std::move(function)](void* arguments) mutable {
            std::apply(function, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }
};

}  // namespace knockabout
