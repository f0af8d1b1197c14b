#pragma once

#include "engine/core/log.h"

namespace knockabout {

/// Takes over the log while it lives.
class LogTap {
public:
    explicit LogTap(Log::Sink sink) : _outer(Log::SetSink(std::move(sink))) {}
    LogTap(const LogTap&) = delete;
    ~LogTap() { Log::SetSink(_outer); }

    /// Hands a message to where the log went before.
    void PassOn(Log::Level level, std::string_view message) const {
        _outer ? _outer(level, message) : Log::Print(level, message);
    }

private:
    Log::Sink _outer;
};

}  // namespace knockabout
