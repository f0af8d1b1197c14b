#pragma once

#include <functional>
#include <utility>

namespace knockabout {

using Callback = std::function<void()>;

/// Runs a callback that may be empty.
template <class... Params, class... Args>
void Invoke(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace knockabout
