#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// One line per message, on standard error unless a sink is set. An error means that something is broken: the
/// tests and the playtest driver fail on one.
namespace knockabout::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Redirects the log, or restores standard error with an empty sink. Returns the sink that was in use.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view message);
/// What the log does when no sink is set.
void Print(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears of every failure that `Guard` catches, once it is logged.
using FailureWatcher = std::function<void(const std::exception&)>;

/// Sets the watcher, or none with an empty one. Returns the watcher that was in use.
FailureWatcher WatchFailures(FailureWatcher watcher);
/// What `Guard` does with a failure: logs it, and tells the watcher.
void Fail(const std::exception& error);

/// Runs game code on the engine's behalf: a failure in it is logged, and the rest of the frame goes on.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

}  // namespace knockabout::Log
