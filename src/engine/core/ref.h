#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

namespace knockabout {

/// What every `Ref` is made of, for the code that loads and copies references without knowing their type.
struct UntypedRef {
    void* Target = nullptr;
    ObjectId Id;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const char* signature);
}

/// A reference that never dangles: it reads as empty once its target is gone. `T` is an `Object`, or an interface
/// that the target implements. It converts to and from `T*`, so it is tested and compared like a pointer. Using an
/// empty one throws, which the engine logs as an error of the running hook.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (!target) return;
        _ref = {const_cast<std::remove_const_t<T>*>(static_cast<T*>(target)),
                dynamic_cast<const Object&>(*target).Id()};
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return Object::Exists(_ref.Id) ? static_cast<T*>(_ref.Target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Object::Exists(_ref.Id)) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *static_cast<T*>(_ref.Target);
    }

    /// The target as a `U`; none if it is empty or something else.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    UntypedRef _ref;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace knockabout
