/*
 * Write hands a message to the current sink, or to Print when there is none. Guard's failures come
 * through Fail, which logs first and then calls the watcher. Sink and watcher are shared by the
 * whole process.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace knockabout::Log {
namespace {

// Built on first use, so logging from another file's static initialiser finds it ready.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

FailureWatcher& CurrentWatcher() {
    static FailureWatcher watcher;
    return watcher;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else {
        Print(level, message);
    }
}

FailureWatcher WatchFailures(FailureWatcher watcher) {
    return std::exchange(CurrentWatcher(), std::move(watcher));
}

void Fail(const std::exception& error) {
    Write(Level::Error, error.what());
    if (CurrentWatcher()) CurrentWatcher()(error);
}

void Print(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null byte, so its length bounds the print.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace knockabout::Log
