#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/log_tap.h"

namespace knockabout {

/// Collects the log while it lives. An error that nobody has taken by the end fails the running test.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// The warnings and plain messages since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
    LogTap _tap;
};

}  // namespace knockabout
