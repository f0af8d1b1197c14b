#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace knockabout {

/// Ends the test program when it outlives this object by much: what waits for ever would hold up every test after it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit = std::chrono::seconds(10))
        : _thread([this, limit] {
              const auto end = std::chrono::steady_clock::now() + limit;
              while (!_isDone && std::chrono::steady_clock::now() < end) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
              if (!_isDone) std::_Exit(EXIT_FAILURE);
          }) {}
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() { _isDone = true; }

private:
    std::atomic<bool> _isDone = false;
    std::jthread _thread;
};

}  // namespace knockabout
