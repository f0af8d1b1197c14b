#pragma once

#include "engine/scene/component.h"

namespace knockabout {

class ParticleHoming;
class ParticleSystem;

/// The root of an effect whose particles fly to a counter.
class CurrencyParticle final : public Component {
public:
    static void Describe(Fields<CurrencyParticle>& fields);
    void Validate() const override;

    ParticleHoming& GetParticleHoming() const { return *_particleHoming; }
    ParticleSystem& MainParticle() const { return *_mainParticle; }

private:
    Ref<ParticleHoming> _particleHoming;
    Ref<ParticleSystem> _mainParticle;
};

}  // namespace knockabout
