#pragma once

#include <cstdint>

namespace knockabout {

/// The application's clocks, in seconds. Game time is real time multiplied by the scale; both stand still within a
/// frame.
class GameTime {
public:
    GameTime(float fixedStep, float maxDelta) : _fixedStep(fixedStep), _maxDelta(maxDelta) {}

    /// This frame's game time.
    float Delta() const { return _delta; }
    /// This frame's real time. After a pause it is the whole time spent in the background.
    float RealDelta() const { return _realDelta; }
    double Now() const { return _now; }
    double RealNow() const { return _realNow; }
    std::int64_t FrameCount() const { return _frameCount; }

    /// A change takes effect in the next frame.
    float Scale() const { return _scale; }
    void SetScale(float scale);
    /// Game seconds of one physics step.
    float FixedStep() const { return _fixedStep; }
    void SetFixedStep(float seconds) { _fixedStep = seconds; }
    /// The most game time that one frame may take, so that a hitch does not become an avalanche of physics steps.
    float MaxDelta() const { return _maxDelta; }
    void SetMaxDelta(float seconds) { _maxDelta = seconds; }

    /// Frames a second; 0 or less means no cap.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    bool VerticalSync() const { return _verticalSync; }
    void SetVerticalSync(bool isOn) { _verticalSync = isOn; }

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const { return static_cast<float>(_stepsDue); }

    /// Begins a frame, and returns the number of physics steps that fall into it.
    int Advance(float realDelta);

private:
    float _fixedStep;
    float _maxDelta;
    float _scale = 1;
    float _delta = 0;
    float _realDelta = 0;
    double _now = 0;
    double _realNow = 0;
    std::int64_t _frameCount = 0;
    // Counted in steps rather than seconds: when slow motion shortens the step, what was left over stays a part of one.
    double _stepsDue = 0;
    int _targetFrameRate = 0;
    bool _verticalSync = true;
};

}  // namespace knockabout
