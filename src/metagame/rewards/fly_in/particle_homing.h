#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace knockabout {

class ParticleSystem;

/// Steers the particles of a system toward a target, where they die, and reports as they go. The particles must live in
/// the world, not in the system's own space.
class ParticleHoming final : public Component {
public:
    static void Describe(Fields<ParticleHoming>& fields);
    void FillDefaults() override;

    Event<> OnCollide;
    /// Once for each frame in which the live count drops, by however many.
    Event<> OnParticlesDecrease;
    Event<> OnParticlesEmpty;

    SceneObject* Target() const { return _target; }
    void SetTarget(SceneObject* target) { _target = target; }
    int AliveParticles() const { return _aliveParticles; }
    /// Whether particles are still to come, or to be reported gone.
    bool IsBusy() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void SetAliveParticles(int count);

    Ref<SceneObject> _target;
    float _speed = 150;
    float _maxSpeed = 1200;
    float _homingDelay = 10;
    float _minVelocity = 0;
    Ref<ParticleSystem> _system;

    int _aliveParticles = 0;
};

}  // namespace knockabout
