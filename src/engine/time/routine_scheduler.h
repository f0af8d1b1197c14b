#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace knockabout {

class GameTime;

/// Resumes routines when their waits are over, in the order they began waiting.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : _time(time) {}

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine);
    void ResumeFrameWaits() { ResumeDue(_frameWaits); }
    void ResumeEndOfFrameWaits() { ResumeDue(_endOfFrameWaits); }

private:
    friend struct Routine::promise_type;

    struct Wait {
        std::shared_ptr<RoutineState> State;
        std::int64_t Frame = 0;  ///< The first frame in which it may end.
        double GameDeadline = 0;
        double RealDeadline = 0;
        RoutineHandle Other;
    };

    void Resume(const std::shared_ptr<RoutineState>& state);
    void ResumeDue(std::vector<Wait>& waits);
    void ResumeWaitersOf(const RoutineState& finished);
    bool IsOver(const Wait& wait) const;

    const GameTime& _time;
    std::vector<Wait> _frameWaits;
    std::vector<Wait> _endOfFrameWaits;
};

}  // namespace knockabout
