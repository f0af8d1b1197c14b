#include "metagame/rewards/fly_in/particle_homing.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/particle_system.h"
#include "engine/time/game_time.h"

namespace knockabout {

namespace {

/// Turns one vector toward another along an arc, while its length goes evenly from the one to the other.
Vector3 SlerpVectors(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == Vector3(0) || end == Vector3(0)) return Lerp(from, to, t);

    const float cosine = glm::clamp(glm::dot(start, end), -1.0f, 1.0f);
    Vector3 side = Normalized(end - start * cosine);
    // Straight away from the target, either way round will do; this one stays in the screen's plane.
    if (side == Vector3(0)) side = glm::cross(Axis::Forward, start);
    const float angle = std::acos(cosine) * t;
    return (start * std::cos(angle) + side * std::sin(angle)) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void ParticleHoming::Describe(Fields<ParticleHoming>& fields) {
    fields.Add("target", &ParticleHoming::_target);
    fields.Add("speed", &ParticleHoming::_speed).AtLeast(0);              // The strength of the pull.
    fields.Add("maxSpeed", &ParticleHoming::_maxSpeed).AtLeast(0);        // World units a second.
    fields.Add("homingDelay", &ParticleHoming::_homingDelay).AtLeast(0);  // Hundredths of a second to answer the pull.
    fields.Add("minVelocity", &ParticleHoming::_minVelocity);             // The least pull, wherever the particle is.
    fields.Add("system", &ParticleHoming::_system).Required();
}

void ParticleHoming::FillDefaults() {
    if (!_system) _system = GetComponent<ParticleSystem>();
}

bool ParticleHoming::IsBusy() const {
    return IsActiveAndEnabled() && (_system->IsPlaying() || _aliveParticles > 0);
}

void ParticleHoming::OnCreate() {
    _system->OnContact.Add(this, [this] { OnCollide.Raise(); });
}

void ParticleHoming::OnEnable() {
    SetAliveParticles(_system->ParticleCount());
}

void ParticleHoming::OnStart() {
    if (!_target) _target = &Owner();
}

void ParticleHoming::OnLateFrame() {
    SetAliveParticles(_system->ParticleCount());
    if (!_target) return;
    _system->SetSink(_target);

    const Vector3 target = _target->Position();
    const Vector3 wholeWay = target - Owner().Position();
    const float response = Clamp01(App().Time().Delta() / (_homingDelay + 0.0001f) * 100);
    for (Particle& particle : _system->Particles()) {
        const Vector3 way = target - particle.Position;
        // The pull grows with the way covered and with how well the particle is aimed, so they leave one by one.
        const float covered = std::abs(glm::dot(wholeWay, wholeWay) + 0.001f - glm::dot(way, way));
        const float aim = glm::dot(Normalized(particle.Velocity), Normalized(way));
        const float pull = std::max(covered * (aim + 1.001f), _minVelocity);
        const Vector3 pulled = particle.Velocity + way * (pull * _speed * 0.01f);
        particle.Velocity = ClampLength(SlerpVectors(particle.Velocity, pulled, response), _maxSpeed);
    }
}

void ParticleHoming::SetAliveParticles(int count) {
    if (count == _aliveParticles) return;
    if (count < _aliveParticles) OnParticlesDecrease.Raise();
    _aliveParticles = count;
    if (count == 0) OnParticlesEmpty.Raise();
}

}  // namespace knockabout
