/*
 * Sorts what is logged into errors and the rest, and on destruction reports the errors still held
 * as test failures, five at most.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace knockabout {

LogWatch::LogWatch()
    : _tap([this](Log::Level level, std::string_view message) {
          (level == Log::Level::Error ? _errors : _messages).emplace_back(message);
      }) {}

LogWatch::~LogWatch() {
    constexpr std::size_t MostShown = 5;
    for (std::size_t i = 0; i < std::min(_errors.size(), MostShown); ++i) ADD_FAILURE() << "Logged: " << _errors[i];
}

}  // namespace knockabout
