#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace knockabout::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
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

void Print(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace knockabout::Log
