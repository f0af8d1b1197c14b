#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace knockabout {

struct RoutineState;

// What a routine can `co_await`, besides another `Routine` or a `RoutineHandle`. Every wait but `EndOfFrame` lasts
// at least until the next frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float Duration;
};
struct RealSeconds {
    float Duration;
};

/// A started routine. An empty or finished handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// The routine never resumes. It may stop itself, and then ends at its next wait.
    void Stop() const;

private:
    friend class Routine;
    friend class RoutineScheduler;

    std::weak_ptr<RoutineState> _state;
};

/// Work that runs over several frames, written as a coroutine and started by `Component::StartRoutine`. Take
/// arguments by value, and never write one as a capturing lambda: the captures would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Pause : std::suspend_always {
            bool IsOver = false;
            bool await_ready() const noexcept { return IsOver; }
        };
        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(const RoutineHandle& other);
        /// Runs `inner` as a part of this routine.
        Pause await_transform(Routine inner);

        RoutineState* State = nullptr;
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineScheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

}  // namespace knockabout
