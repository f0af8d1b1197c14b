/*
 * Binds an effect's main particle system and its homing, and checks where the former sits.
 */
#include "metagame/rewards/fly_in/currency_particle.h"

#include "engine/fields/fields.h"
#include "engine/render/particle_system.h"
#include "metagame/rewards/fly_in/particle_homing.h"

namespace knockabout {

void CurrencyParticle::Describe(Fields<CurrencyParticle>& fields) {
    fields.Add("particleHoming", &CurrencyParticle::_particleHoming).Required();
    fields.Add("mainParticle", &CurrencyParticle::_mainParticle).Required();
}

void CurrencyParticle::Validate() const {
    // The controller looks for CurrencyParticle on the object spawned from the main particle, so
    // both must share one.
    if (&_mainParticle->Owner() != &Owner())
        RefuseField("mainParticle", "must be on this object, which is what is spawned");
}

}  // namespace knockabout
