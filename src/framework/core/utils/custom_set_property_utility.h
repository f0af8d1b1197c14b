#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

/// For setters that have work to do only when the value changes: each stores it and tells whether it was new.
namespace knockabout::CustomSetPropertyUtility {

template <class T>
bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
}

template <class T>
bool SetClass(Ref<T>& current, const std::type_identity_t<Ref<T>>& value) {
    return SetStruct(current, value);
}

inline bool SetColor(Color& current, const Color& value) {
    const bool isSame = Approximately(current.R, value.R) && Approximately(current.G, value.G) &&
                        Approximately(current.B, value.B) && Approximately(current.A, value.A);
    return !isSame && SetStruct(current, value);
}

}  // namespace knockabout::CustomSetPropertyUtility
