#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class GameTime;

/// What animators and timeline players share: they are advanced in the frame's animation phase while enabled.
class AnimationPlayer : public Component {
public:
    static void Describe(Fields<AnimationPlayer>& fields);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Whether it ignores the time scale.
    bool IsRealTime() const { return _isRealTime; }
    void SetRealTime(bool isRealTime) { _isRealTime = isRealTime; }

    /// Moves on by that much time. With 0 it takes the open transitions and writes the pose.
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;

protected:
    /// Whether it was told something since it was last advanced.
    virtual bool IsBehind() const { return false; }

private:
    friend class AnimationSystem;

    float _speed = 1;
    bool _isRealTime = false;
    bool _isInSystem = false;
};

/// Advances the application's animators and timelines, in the order they were enabled.
class AnimationSystem {
public:
    void Add(AnimationPlayer& player);
    void Advance(const GameTime& time);
    /// Just before drawing: acts on triggers that were set late in the frame, so that a screen which is shown then is
    /// not seen for one frame in its old pose.
    void CatchUp();

private:
    std::vector<Ref<AnimationPlayer>> _players;
};

}  // namespace knockabout
