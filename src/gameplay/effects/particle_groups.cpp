/*
 * Gathers particle systems and hands them out or switches them. `ParticleContainer` searches its
 * object only when its list is empty, while `Effect` replays the list it has until
 * `ReloadParticleSystems` replaces it. `CompleteParticles` puts itself in application-local
 * storage on creation, which is how code without a reference reaches it.
 */
#include "gameplay/effects/particle_groups.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/particle_system.h"

namespace knockabout {
namespace {

std::vector<Ref<ParticleSystem>> SystemsBelow(SceneObject& object) {
    const std::vector<ParticleSystem*> systems = object.GetComponentsInChildren<ParticleSystem>();
    return {systems.begin(), systems.end()};
}

}  // namespace

void ParticleContainer::Describe(Fields<ParticleContainer>& fields) {
    fields.Add("particles", &ParticleContainer::_particles);
}

void ParticleContainer::FillDefaults() {
    if (_particles.empty()) _particles = SystemsBelow(Owner());
}

void Effect::Describe(Fields<Effect>& fields) {
    fields.Add("particleSystems", &Effect::_particleSystems);
}

void Effect::Replay() {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        // Stopping comes first, so a system that is still running is started afresh as well.
        system->Stop();
        system->Play();
    }
}

void Effect::ReloadParticleSystems() {
    _particleSystems = SystemsBelow(Owner());
}

void CompleteParticles::Describe(Fields<CompleteParticles>& fields) {
    fields.Add("particle", &CompleteParticles::_particle);
}

CompleteParticles* CompleteParticles::Instance() {
    return App().Local<Ref<CompleteParticles>>();
}

void CompleteParticles::OnCreate() {
    App().Local<Ref<CompleteParticles>>() = this;
}

void CompleteParticles::SetActiveParticles(bool isEnable) {
    // Does nothing when there is no particle system to switch.
    if (_particle) isEnable ? _particle->Play() : _particle->Stop();
}

}  // namespace knockabout
