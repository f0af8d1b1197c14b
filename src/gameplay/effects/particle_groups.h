#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class ParticleSystem;

/// Lists an effect's particle systems for whoever spawned it: those on and below its object, unless content names some.
class ParticleContainer final : public Component {
public:
    static void Describe(Fields<ParticleContainer>& fields);
    void FillDefaults() override;

    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }

private:
    std::vector<Ref<ParticleSystem>> _particles;
};

/// Particle systems in the scene that are played again together.
class Effect final : public Component {
public:
    static void Describe(Fields<Effect>& fields);

    void Replay();
    /// Lists the systems on and below its object.
    void ReloadParticleSystems();

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// A scene's celebration, which can be switched from anywhere.
class CompleteParticles final : public Component {
public:
    static void Describe(Fields<CompleteParticles>& fields);
    /// The latest one created, if it is still there.
    static CompleteParticles* Instance();

    void SetActiveParticles(bool isEnable);

    void OnCreate() override;

private:
    Ref<ParticleSystem> _particle;
};

}  // namespace knockabout
